// The names under which a process reaches its own descriptors.
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

#include "platform/descriptor_names.h"

namespace {

// Every name of this process's own descriptor names it; another process's, a name that goes on
// past the number, or one without a number, names none.
TEST(DescriptorNamed, TheNamesOfOwnDescriptorsAndNoOthers) {
  const std::string pid = std::to_string(getpid());
  const std::string tid = std::to_string(syscall(SYS_gettid));
  const std::string other = std::to_string(getpid() == 1 ? 2 : 1);
  struct Case {
    std::string path;
    int descriptor;
  };
  for (const Case& c :
       {Case{"/dev/stdin", 0}, Case{"/dev/stdout", 1}, Case{"/dev/stderr", 2}, Case{"/dev/fd/7", 7},
        Case{"/proc/self/fd/12", 12}, Case{"/proc/thread-self/fd/3", 3},
        Case{"/proc/" + pid + "/fd/4", 4}, Case{"/proc/self/task/" + tid + "/fd/5", 5},
        Case{"/proc/" + pid + "/task/" + pid + "/fd/6", 6}, Case{"/proc/" + other + "/fd/1", -1},
        Case{"/proc/self/task/" + other + "/fd/1", -1}, Case{"/dev/fd/", -1},
        Case{"/dev/fd/1x", -1}, Case{"/dev/fd/1/", -1}, Case{"/dev/fd/1234567890", -1},
        Case{"/proc/self/fdinfo/1", -1}, Case{"/proc/self/cwd/out.dat", -1}, Case{"dev/stdout", -1},
        Case{"/dev/stdoutx", -1}}) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(platform::DescriptorNamed(c.path), c.descriptor);
  }
}

}  // namespace
