#include "finishing/make_result_dir.h"

#include "model/error_texts.h"
#include "model/guard.h"
#include "model/keywords.h"
#include "model/strings.h"
#include "platform/error_box.h"
#include "platform/file_system.h"

namespace {

void ReportUnmadeDirectory(const std::string& path) {
  platform::ReportLine("cannot make directory " + platform::NativePath(path) + "\n");
}

}  // namespace

ResultTree ResultTreeOf(const std::string& base) {
  ResultTree tree;
  tree.html = base + kw::dirname::HTML;
  tree.data = tree.html + kw::dirname::DATA;
  tree.images = tree.data + kw::dirname::IMAGES;
  return tree;
}

void cPrepResult::_Make_ResultDir(const std::string& base) {
  Guarded(errtext::cPrepResult_Make_ResultDir, [&] {
    TraceLog("_Make_ResultDir");
    const ResultTree tree = ResultTreeOf(base);
    JnMkDir(base);
    JnMkDir(tree.html);
    JnMkDir(tree.data);
    JnMkDir(tree.images);
  });
}

void JnMkDir(const std::string& path) {
  Guarded(errtext::JnMkDir, [&] {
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
