// failing_calls: runs a program with some system calls failing as a file system may fail them.
//
//   failing_calls [--no-tmpfile] [--eio-fsync] [--refuse-chmod=ERRNO | --ignore-chmod] program
//                 [arguments...]
//
// --no-tmpfile: every open with O_TMPFILE fails with EOPNOTSUPP, as on a file system that lacks
// it, so the tests reach the named temporary that the save falls back to there.
// --eio-fsync: every fsync and fdatasync fails with EIO, as on a disk that lost the write.
// --refuse-chmod=ERRNO: every mode change (chmod, fchmod, fchmodat) fails with the error number
// ERRNO, as on a file system that holds no modes and says so (FAT through FUSE: ENOSYS;
// bindfs --chmod-deny: EPERM).
// --ignore-chmod: every mode change succeeds and changes nothing, as on bindfs --chmod-ignore.
// A seccomp filter does it, inherited by the program; it changes nothing else. Exits with 125
// when the filter cannot be set up (the tests then skip), 127 when the program cannot be
// started, 2 for a bad command line.
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <stddef.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

#if defined(__x86_64__)
constexpr unsigned kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kArch = AUDIT_ARCH_AARCH64;
#else
#error "no seccomp architecture known for this machine"
#endif
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the flags are read as the low word");

// The flag bit that asks for an unnamed file (O_TMPFILE also holds O_DIRECTORY).
constexpr unsigned kTmpfileBit = O_TMPFILE & ~O_DIRECTORY;

constexpr unsigned ArgumentOffset(int argument) {
  return offsetof(struct seccomp_data, args) + argument * sizeof(__u64);
}

constexpr unsigned Refusal(int error) {
  return SECCOMP_RET_ERRNO | (static_cast<unsigned>(error) & SECCOMP_RET_DATA);
}

// A mode change skipped and answered done: the errno 0 of a seccomp filter.
constexpr int kIgnored = 0;
// No filter on mode changes.
constexpr int kUntouched = -1;

// Appends: the call `number` fails with `refusal` when its flag argument `argument` holds `bit`.
void RefuseWithBit(std::vector<sock_filter>& filter, int number, int argument, unsigned bit,
                   unsigned refusal) {
  filter.insert(
      filter.end(),
      {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
       BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(number), 0, 3),
       BPF_STMT(BPF_LD | BPF_W | BPF_ABS, ArgumentOffset(argument)),
       BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, bit, 0, 1), BPF_STMT(BPF_RET | BPF_K, refusal)});
}

// Appends: the call `number` fails with `refusal`.
void Refuse(std::vector<sock_filter>& filter, int number, unsigned refusal) {
  filter.insert(filter.end(),
                {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
                 BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(number), 0, 1),
                 BPF_STMT(BPF_RET | BPF_K, refusal)});
}

// The fchmodat2 call of newer kernels, the same number on every architecture.
constexpr int kFchmodat2 = 452;

// `chmod_error`: the error of every mode change, kIgnored, or kUntouched.
bool SetFilter(bool no_tmpfile, bool eio_fsync, int chmod_error) {
  std::vector<sock_filter> filter = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  if (no_tmpfile) {
    // openat(dir, path, flags, mode), open(path, flags, mode)
    RefuseWithBit(filter, __NR_openat, 2, kTmpfileBit, Refusal(EOPNOTSUPP));
#ifdef __NR_open
    RefuseWithBit(filter, __NR_open, 1, kTmpfileBit, Refusal(EOPNOTSUPP));
#endif
    // openat2 (437 on every architecture) takes its flags in memory that the filter cannot
    // read: refused as unknown, as by an older kernel.
    Refuse(filter, 437, Refusal(ENOSYS));
  }
  if (eio_fsync) {
    Refuse(filter, __NR_fsync, Refusal(EIO));
    Refuse(filter, __NR_fdatasync, Refusal(EIO));
  }
  if (chmod_error != kUntouched) {
#ifdef __NR_chmod
    Refuse(filter, __NR_chmod, Refusal(chmod_error));
#endif
    Refuse(filter, __NR_fchmod, Refusal(chmod_error));
    Refuse(filter, __NR_fchmodat, Refusal(chmod_error));
    Refuse(filter, kFchmodat2, Refusal(chmod_error));
  }
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  struct sock_fprog program = {static_cast<unsigned short>(filter.size()), filter.data()};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool no_tmpfile = false;
  bool eio_fsync = false;
  int chmod_error = kUntouched;
  const char kRefuseChmod[] = "--refuse-chmod=";
  int first = 1;
  for (; first < argc && argv[first][0] == '-'; ++first) {
    if (std::strcmp(argv[first], "--no-tmpfile") == 0) {
      no_tmpfile = true;
    } else if (std::strcmp(argv[first], "--eio-fsync") == 0) {
      eio_fsync = true;
    } else if (std::strncmp(argv[first], kRefuseChmod, sizeof kRefuseChmod - 1) == 0) {
      chmod_error = std::atoi(argv[first] + sizeof kRefuseChmod - 1);
      if (chmod_error <= 0) break;
    } else if (std::strcmp(argv[first], "--ignore-chmod") == 0) {
      chmod_error = kIgnored;
    } else {
      break;
    }
  }
  if (first >= argc || argv[first][0] == '-') {
    std::fprintf(stderr,
                 "usage: failing_calls [--no-tmpfile] [--eio-fsync] [--refuse-chmod=ERRNO | "
                 "--ignore-chmod] program [arguments...]\n");
    return 2;
  }
  if (!SetFilter(no_tmpfile, eio_fsync, chmod_error)) {
    std::fprintf(stderr, "failing_calls: no seccomp filter: %s\n", std::strerror(errno));
    return 125;
  }
  execvp(argv[first], argv + first);
  std::fprintf(stderr, "failing_calls: %s: %s\n", argv[first], std::strerror(errno));
  return 127;
}
