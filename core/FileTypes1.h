#pragma once

#include <QString>

// The program's two document types, used as the filters of the save and open dialogs.
namespace FileTypes1 {

struct FileType {
    QString name;       // "GPO"
    QString extension;  // ".gpo"
    QString macType;    // classic Mac four-character codes; ignored elsewhere
    QString macCreator; // "????": any creator

    // The dialog filter, e.g. "GPO (*.gpo)": it offers the names ending with the extension.
    QString filterText() const;
};

const FileType& GPO();
const FileType& EDL();

} // namespace FileTypes1
