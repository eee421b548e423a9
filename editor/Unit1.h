#pragma once
// The main window: opens a roster, lists its warlords, shows and takes the
// seven attributes of the one chosen.
#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Form.h"
#include "framework/ui/OpenDialog.h"
#include "framework/ui/StatusBar.h"

class TQovFileDump;
class TQovBackUpFile;

class TForm1 : public fw::Form {
public:
    explicit TForm1(fw::Component* owner);

    // Loads the roster name (from the command line, or dropped on the
    // window) as a name confirmed in the file dialog is loaded.
    void OpenRoster(const fw::String& name);

    // The record the entry fields show and are written back to; -1 for none.
    int CurrentIndex = 0;

    fw::ComboBox* ComboBox1;
    fw::Edit* Edit1;
    fw::Edit* Edit2;
    fw::Edit* Edit3;
    fw::Edit* Edit4;
    fw::Edit* Edit5;
    fw::Edit* Edit7;
    fw::Edit* Edit8;
    fw::Button* Button1;
    fw::Button* Button2;
    fw::Button* Button3;
    fw::Button* Button4;
    fw::Button* Button5;
    fw::Button* Button6;
    fw::StatusBar* StatusBar1;
    fw::OpenDialog* OpenDialog1;
    TQovFileDump* QovFileDump1;
    TQovBackUpFile* QovBackUpFile1;

private:
    fw::EventHandlers Handlers();

    void FormCreate(fw::Component& sender);
    void FormClose(fw::Component& sender, fw::CloseAction& action);
    void Button1Click(fw::Component& sender);
    void Button2Click(fw::Component& sender);
    void Button3Click(fw::Component& sender);
    void Button4Click(fw::Component& sender);
    void Button5Click(fw::Component& sender);
    void Button6Click(fw::Component& sender);
    void ComboBox1Change(fw::Component& sender);
    void FormDrop(fw::Component& sender, const fw::Drop& drop);

    // Loads the dialog's file name: the status bar shows it, the image takes
    // the file, and the list its names.
    void LoadDialogName();

    // The entry field of each attribute, in the roster's fixed order.
    fw::Edit& FieldOf(int attribute);
    // Writes the entry fields into the image for CurrentIndex.
    void CommitEntryFields();
    void ShowRecord(int index);
    void ListNames();
    void SetRosterControlsEnabled(bool enabled);
    // A file that exists but could not be loaded is never written over.
    bool WriteRefused();
    // Locks the roster from the check that it is the file loaded or written
    // here, through the backup copy, to the save. A file changed on disk
    // since is written over only when the user says so; one the check
    // cannot read is a failed write.
    bool LockedForWrite();
    // What a write that put the roster in place did, and what became of
    // the backup copy of the file on disk (when there was one to copy).
    fw::String WriteReport(bool anythingToCopy, bool copied) const;

    // True from a failed load attempt until the next load or write succeeds.
    bool lastLoadFailed_ = false;
};
