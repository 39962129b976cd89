#include "finishing/copy_symbol_images.h"

#include <fstream>
#include <set>
#include <vector>

#include "model/error_texts.h"
#include "model/guard.h"
#include "model/keywords.h"
#include "model/strings.h"
#include "finishing/make_result_dir.h"
#include "platform/error_box.h"
#include "platform/file_system.h"

namespace {

using VisitedDirectories = std::set<platform::FileIdentity>;

void ReportFailedCopy(const std::string& from, const std::string& to) {
  platform::ReportLine("cannot copy " + platform::NativePath(from) + " to " +
                       platform::NativePath(to) + "\n");
}

// Names the entry as it stands on disk: the directory mapped, the name as it was found.
void ReportBackslashName(const std::string& dir, const std::string& name) {
  platform::ReportLine("cannot copy " + platform::NativePath(dir) + name +
                       ": its name holds a backslash\n");
}

cUnitList* NewFileList() {
  return new cUnitList;
}

// One level of the walk of _AddSysLibFile. Each level has its own handler, as each call of
// the original recursion had: a failure drops that level's units only.
cUnitList* AddFilesOf(const std::string& dir, const std::string& pattern,
                      VisitedDirectories& visited) {
  return Guarded(errtext::AddFilesOf, NewFileList, [&] {
    cUnitList* list = NewFileList();
    TraceLog("_AddSysLibFile Directory : " + dir);
    std::vector<platform::DirectoryEntry> entries;
    if (!platform::ListDirectory(dir, entries)) return list;
    for (const platform::DirectoryEntry& entry : entries) {
      if (!platform::NameMatches(pattern, entry.name)) continue;
      // On Linux a backslash is a byte of a found name, and read as a separator (as every
      // path of the model is), "..\..\x" would lead the walk out of the tree. Such a name
      // has no form in the model's paths, and no page could link an image of that name. So
      // every name that passes holds no backslash, and mapping dir + name (as the copy does
      // with "FILEPATH") changes only the operand's separators and the joins.
      if (entry.name.find('\\') != std::string::npos) {
        ReportBackslashName(dir, entry.name);
        continue;
      }
      if (!entry.is_directory) {
        cUnit* unit = new cUnit;
        unit->SetData(kw::unitkey::FTYPE, kw::filekind::SYS);
        unit->SetData(kw::unitkey::FILEPATH, dir + entry.name);
        list->Add(unit);
        continue;
      }
      if (entry.name == "." || entry.name == "..") continue;
      const std::string sub = dir + entry.name + "\\";
      TraceLog("_AddSysLibFile subp : " + sub);
      // A link back up the tree, or to a directory walked already, would otherwise make the
      // walk endless or list the same files twice.
      platform::FileIdentity identity;
      if (!platform::GetFileIdentity(sub, identity) || !visited.insert(identity).second) continue;
      list->AddRange(AddFilesOf(sub, pattern, visited));
    }
    return list;
  });
}

bool SameFile(const std::string& a, const std::string& b) {
  platform::FileIdentity first, second;
  return platform::GetFileIdentity(a, first) && platform::GetFileIdentity(b, second) &&
         first.device == second.device && first.inode == second.inode;
}

}  // namespace

void _Copy_SymbolImageFile(const std::string& srcdir, const std::string& resultbase) {
  Guarded(errtext::Copy_SymbolImageFile, [&] {
    TraceLog("_Copy_SymbolImageFile");
    cUnitList* list = _AddSysLibFile(srcdir, "*");
    const std::string dest = ResultTreeOf(resultbase).images;
    for (cUnit* unit : *list) {
      const std::string fp = unit->GetData(kw::unitkey::FILEPATH);
      const platform::PathParts parts = platform::SplitPath(fp);
      JnFileCopyReadWrite(fp, dest + parts.name + parts.extension);
    }
  });
}

cUnitList* _AddSysLibFile(const std::string& dir, const std::string& pattern) {
  VisitedDirectories visited;
  platform::FileIdentity top;
  if (platform::GetFileIdentity(dir, top)) visited.insert(top);
  return AddFilesOf(dir, pattern, visited);
}

int JnFileCopyReadWrite(const std::string& orgfpath, const std::string& newfpath) {
  return Guarded(errtext::JnFileCopyReadWrite, 255, [&] {
    TraceLog("int JnFileCopyReadWrite(string orgfpath, string newfpath) : " + orgfpath + " => " +
             newfpath);
    // Opening the target truncates it: copying a file onto itself (an image directory inside
    // the result tree) would empty it. It is already where it should be.
    if (SameFile(orgfpath, newfpath)) return 0;
    // The source is opened first, so that a source that cannot be read leaves the target.
    std::ifstream in;
    // Only a regular file (or a link to one) is an image: opening a named pipe waits for a
    // writer for ever, and a link to a device such as /dev/zero would be copied without end.
    if (platform::IsRegularFile(orgfpath)) in.open(platform::NativePath(orgfpath), std::ios::binary);
    if (!in.is_open()) {
      TraceLog("copy 失敗");
      ReportFailedCopy(orgfpath, newfpath);
      return 0;
    }
    std::ofstream out(platform::NativePath(newfpath), std::ios::binary | std::ios::trunc);
    std::vector<char> buffer(1 << 16);
    while (in && out) {
      in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
      if (in.gcount() > 0) out.write(buffer.data(), in.gcount());
    }
    out.close();
    if (in.bad() || !out) {
      TraceLog("copy 失敗");
      ReportFailedCopy(orgfpath, newfpath);
    }
    return 0;
  });
}
