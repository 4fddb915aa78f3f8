#pragma once

#include <QFlags>
#include <QObject>
#include <QString>

class QWidget;

// The folder picker: a component that a form owns. Execute opens the desktop's folder
// dialog over the owning form; a command sets the properties before and reads
// FolderName and DisplayName after a choice. The save dialog's export button uses it
// with the defaults below; the icon panel's folder command sets FolderName to the
// folder it should open in.
//
//     TBrowseForFolder picker(this);
//     if (picker.Execute())
//         folder = picker.FolderName;
class TBrowseForFolder : public QObject
{
    Q_OBJECT

public:
    enum TBrowseFlag {
        bf_BrowseForComputer = 0x01,
        bf_BrowseForPrinter = 0x02,
        bf_DontGoBelowDomain = 0x04,
        bf_statustext = 0x08,
        bf_ReturnFSanceStors = 0x10,
        bf_ReturnOnlyFSDIRS = 0x20,
        bf_EditBox = 0x40,
    };
    Q_DECLARE_FLAGS(TBrowseFlags, TBrowseFlag)

    // Where browsing starts when FolderName names no folder. Places without a folder
    // of their own on this desktop (printers, network, control panel) and bl_STANDART
    // start in the home folder.
    enum TBrowseLocation {
        bl_STANDART, bl_CUSTOM, bl_DESKTOP, bl_PROGRAMS, bl_CONTROLS, bl_PRINTERS,
        bl_PERSONAL, bl_FAVORITES, bl_STARTUP, bl_RECENT, bl_SENDTO, bl_BITBUCKET,
        bl_STARTMENU, bl_DESKTOPDIRECTORY, bl_DRIVES, bl_NETWORK, bl_NETHOOD, bl_FONTS,
        bl_TEMPLATES, bl_COMMON_STARTMENU, bl_COMMON_PROGRAMS, bl_COMMON_STARTUP,
        bl_COMMON_DESKTOPDIRECTORY, bl_APPDATA, bl_PRINTHOOD,
    };

    // The root of the file system stands for the system drive's root of the design.
    static inline const QString DefaultFolderName = QStringLiteral("/");

    explicit TBrowseForFolder(QWidget *owner);

    QString Caption = QStringLiteral("Select Folder");
    // Shown under the folders when not empty.
    QString StatusText = QStringLiteral("Plase select folder");
    // Before Execute: the folder the picker opens at (when it names one); after a
    // choice: the chosen folder, without a trailing "/" except for the root.
    QString FolderName = DefaultFolderName;
    // The desktop's dialog only ever offers file-system folders and has no computer,
    // printer or domain browsing, so the options ask for nothing more of it.
    TBrowseFlags Flags;
    TBrowseLocation Root = bl_STANDART;
    // The root for bl_CUSTOM.
    QString CustomRoot;

    // The name of the chosen folder as the file manager shows it; empty until a choice.
    QString DisplayName() const { return m_displayName; }

    // Opens the picker; true with FolderName and DisplayName set when the user chose a
    // folder, false (both kept) when the user cancelled.
    bool Execute();

private:
    QString rootFolder() const;

    QWidget *m_owner;
    QString m_displayName;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TBrowseForFolder::TBrowseFlags)
