#include "finishing/make_result_dir.h"

#include <cstdio>

#include "model/guard.h"
#include "model/keywords.h"
#include "model/strings.h"
#include "platform/file_system.h"

namespace {

void ReportUnmadeDirectory(const std::string& path) {
  std::fflush(stdout);
  std::fprintf(stderr, "cannot make directory %s\n", platform::NativePath(path).c_str());
  std::fflush(stderr);
}

}  // namespace

void cPrepResult::_Make_ResultDir(const std::string& base) {
  Guarded("cPrepResult::_Make_ResultDir()", [&] {
    TraceLog("_Make_ResultDir");
    const std::string html = base + "HTML\\";
    const std::string data = html + kw::dirname::DATA;
    const std::string images = data + kw::dirname::IMAGES;
    JnMkDir(base);
    JnMkDir(html);
    JnMkDir(data);
    JnMkDir(images);
  });
}

void JnMkDir(const std::string& path) {
  Guarded("void JnMkDir(string path)", [&] {
    TraceLog("JnMkDir(string _path) : " + path);
    if (platform::PathExists(path)) return;
    // The Windows tool polled for the directory to appear. mkdir here is done when it
    // returns, and what refuses it (a missing parent, no right to write, a file in the way,
    // a read-only or full file system) does not change by asking again, so one attempt is
    // final. The test after it also accepts a directory that someone else made meanwhile.
    platform::MakeDirectory(path);
    if (!platform::PathExists(path)) ReportUnmadeDirectory(path);
  });
}
