/*
 * Runs the editor's main window, moving one record at a time between the roster image in memory
 * and the entry fields. Choosing a name commits the fields to the record being left and then shows
 * the new one. The disk is touched only by the write button, which commits, checks the file, makes
 * a backup and saves, in that order. CurrentIndex ties the fields to a record, and the dump's
 * Offset is set from it before fields are read or written. The dialog, a drop and a name passed in
 * share one loading path.
 */
#include "editor/Unit1.h"

#include "components/qovbkup.h"
#include "components/qovfileio.h"
#include "editor/EntryChecks.h"
#include "roster/RosterFormat.h"
#include "framework/description/WindowDescription.h"
#include "framework/system/FileFailures.h"
#include "framework/system/FileSystem.h"
#include "framework/ui/Application.h"
#include "framework/base/Translation.h"
#include "resources/Resources.h"
#include "app/Aboutman.h"
#include "app/Placement.h"
#include "app/SavePlaces.h"

using fw::Component;

TForm1::TForm1(Component* owner) : Form(owner) {
    // The controls must exist before Find can look them up, and Created comes last, when the
    // pointers that FormCreate relies on are set.
    fw::BuildFromDescription(*this, resources::Unit1Description, Handlers());
    ComboBox1 = &Find<fw::ComboBox>("ComboBox1");
    Edit1 = &Find<fw::Edit>("Edit1");
    Edit2 = &Find<fw::Edit>("Edit2");
    Edit3 = &Find<fw::Edit>("Edit3");
    Edit4 = &Find<fw::Edit>("Edit4");
    Edit5 = &Find<fw::Edit>("Edit5");
    Edit7 = &Find<fw::Edit>("Edit7");
    Edit8 = &Find<fw::Edit>("Edit8");
    Button1 = &Find<fw::Button>("Button1");
    Button2 = &Find<fw::Button>("Button2");
    Button3 = &Find<fw::Button>("Button3");
    Button4 = &Find<fw::Button>("Button4");
    Button5 = &Find<fw::Button>("Button5");
    Button6 = &Find<fw::Button>("Button6");
    StatusBar1 = &Find<fw::StatusBar>("StatusBar1");
    OpenDialog1 = &Find<fw::OpenDialog>("OpenDialog1");
    OpenDialog1->SettingsKey = "SOFTWARE\\QOV\\VOKTA_E\\OpenDialog1";  // the folder of the last roster chosen
    OpenDialog1->FindPlaces = save_places::FindPlacesHere;
    QovFileDump1 = new TQovFileDump(this);
    QovFileDump1->Name = "QovFileDump1";
    // Without a minimum a short file would load, and its absent bytes would show as 0 in the
    // fields.
    QovFileDump1->MinimumSize = roster::FileSize;
    QovFileDump1->MaximumSize = roster::MaximumFileSize;
    QovBackUpFile1 = new TQovBackUpFile(this);
    QovBackUpFile1->Name = "QovBackUpFile1";
    Created();
}

fw::EventHandlers TForm1::Handlers() {
    fw::EventHandlers handlers{{{"FormCreate", Bind(&TForm1::FormCreate)},
                                {"Button1Click", Bind(&TForm1::Button1Click)},
                                {"Button2Click", Bind(&TForm1::Button2Click)},
                                {"Button3Click", Bind(&TForm1::Button3Click)},
                                {"Button4Click", Bind(&TForm1::Button4Click)},
                                {"Button5Click", Bind(&TForm1::Button5Click)},
                                {"Button6Click", Bind(&TForm1::Button6Click)},
                                {"ComboBox1Change", Bind(&TForm1::ComboBox1Change)}},
                               {{"FormClose", Bind(&TForm1::FormClose)}},
                               {{"FormDrop", Bind(&TForm1::FormDrop)}}};
    // The exit checks come from a table instead of methods, each lambda holding its own copy of
    // the maximum. The reference cast throws if such a handler is attached to anything but an
    // Edit.
    for (const entry_checks::EntryCheck& check : entry_checks::Checks)
        handlers.Notify[check.Handler] = [maximum = check.Maximum](Component& sender) {
            entry_checks::CheckEntry(dynamic_cast<fw::Edit&>(sender), maximum);
        };
    return handlers;
}

void TForm1::FormCreate(Component&) {
    placement::RestorePlacement(*this, placement::MainWindowKey);
    // With no roster loaded, the list and the write button, the two ways into CommitEntryFields,
    // stay disabled.
    SetRosterControlsEnabled(false);
}

void TForm1::FormClose(Component&, fw::CloseAction&) {
    placement::StorePlacement(*this, placement::MainWindowKey);
}

void TForm1::Button1Click(Component&) {
    OpenDialog1->FileName = "";
    OpenDialog1->Execute();  // a cancel leaves the name empty, and the load fails
    LoadDialogName();
}

void TForm1::OpenRoster(const fw::String& name) {
    OpenDialog1->TakeName(name);
    LoadDialogName();
}

// One file dropped loads as its name typed in the dialog would. Several
// files, or something that is not a file, change nothing: the user is told
// that it cannot be opened.
void TForm1::FormDrop(Component&, const fw::Drop& drop) {
    if (drop.Files.size() == 1 && drop.OtherItems.empty()) {
        OpenRoster(drop.Files.front());
        return;
    }
    fw::App().ShowMessage(fw::OpenFailure(drop.Description(), "").Message());
}

void TForm1::LoadDialogName() {
    StatusBar1->SetPanelText(0, OpenDialog1->FileName);
    // The dump takes the new name even if the load then fails, while its image is still the
    // previous roster. lastLoadFailed_ records that mismatch for WriteRefused.
    QovFileDump1->FileName = OpenDialog1->FileName;
    lastLoadFailed_ = !QovFileDump1->LoadFile();
    if (lastLoadFailed_) {
        fw::App().ShowMessage(QovFileDump1->ErrMsg);
        return;
    }
    SetRosterControlsEnabled(true);
    ListNames();
    ComboBox1->SetItemIndex(-1);
    // The fields still show a record of the previous roster; -1 makes CommitEntryFields do
    // nothing, so those values cannot end up in the new image.
    CurrentIndex = -1;
}

// Takes back the last typing in each entry field.
void TForm1::Button2Click(Component&) {
    // Works on the fields alone: bytes already committed to the image stay as they are.
    for (int i = 0; i < static_cast<int>(roster::Attributes.size()); ++i) FieldOf(i).Undo();
}

void TForm1::Button3Click(Component&) {
    // Text that is no integer throws here, before anything is locked or written to disk.
    CommitEntryFields();
    // After a selection change whose commit failed, the fields still show
    // CurrentIndex: show the chosen record, so fields and index agree.
    if (ComboBox1->ItemIndex() != CurrentIndex) {
        CurrentIndex = ComboBox1->ItemIndex();
        if (CurrentIndex >= 0) ShowRecord(CurrentIndex);
    }
    // A refused file is never locked. Once a lock is taken it lasts until SaveFile, so the backup
    // copies the same version that was compared.
    if (WriteRefused() || !LockedForWrite()) return;
    QovBackUpFile1->OrgFileName = fw::Trim(OpenDialog1->FileName);
    // Cleared so that BackUp derives the name afresh; otherwise the name stored by an earlier
    // write would be used for a different roster. D:\SAVE\A.DAT gives D:\SAVE\A.BAK.
    QovBackUpFile1->BackUpFileName = "";
    // Must be asked before the save, after which a file exists even where there was none to back
    // up.
    const bool anythingToCopy = fw::FileExists(QovBackUpFile1->OrgFileName);
    const bool copied = QovBackUpFile1->BackUp();  // a failed copy does not stop the write
    if (!QovFileDump1->SaveFile()) {
        fw::App().ShowMessage(QovFileDump1->ErrMsg);
        return;
    }
    lastLoadFailed_ = false;  // the file now holds the roster shown
    fw::App().ShowMessage(WriteReport(anythingToCopy, copied));
}

// Adds at most one sentence about the backup. A copy that was not made is mentioned only if there
// was a file to copy, so writing to a name with no file yet reports plain success.
fw::String TForm1::WriteReport(bool anythingToCopy, bool copied) const {
    fw::String report = QovFileDump1->Flushed
                            ? fw::Translate("データを書き換えました。")
                            : fw::Translate("データを書き換えましたが、まだディスクに確実には保存されていません。");
    if (anythingToCopy && !copied) report += fw::Translate("バックアップﾌｧｲﾙは作成できませんでした。");
    else if (copied && !QovBackUpFile1->Flushed)
        report += fw::Translate("バックアップﾌｧｲﾙはまだディスクに確実には保存されていません。");
    return report;
}

void TForm1::Button4Click(Component&) {
    if (fw::App().MessageBox(fw::Translate("作業を終了しますか？"), fw::Translate("終了"), fw::MessageIcon::Question,
                             fw::MessageButtons::YesNo) == fw::MessageAnswer::Yes)
        Close();
}

void TForm1::Button5Click(Component&) {
    // TRANSLATORS: the help file in your language, its document installed
    // beside VOKTA2_E.html as the same name with ".html".
    fw::App().HelpFile = fw::Translate("VOKTA2_E.hlp");
    fw::App().HelpContext(1);
}

void TForm1::Button6Click(Component&) { ShowAboutBox(*this); }

void TForm1::ComboBox1Change(Component&) {
    // Must run while CurrentIndex is still the record being left. If a field does not convert, the
    // exception leaves CurrentIndex behind the list's selection, which Button3Click later puts
    // right.
    CommitEntryFields();
    CurrentIndex = ComboBox1->ItemIndex();
    if (CurrentIndex < 0) return;
    ShowRecord(CurrentIndex);
}

// attribute must be a valid index into roster::Attributes; the field is looked up by name at each
// call.
fw::Edit& TForm1::FieldOf(int attribute) {
    return Find<fw::Edit>(roster::Attributes[attribute].Field);
}

void TForm1::CommitEntryFields() {
    if (CurrentIndex < 0) return;
    // RecordByte counts from the start of a record, so Offset has to point there first: index 2
    // starts at twice RecordSize.
    QovFileDump1->Offset = CurrentIndex * roster::RecordSize;
    // WriteByte keeps the low eight bits, so 256 would be stored as 0. A field that does not
    // convert stops the loop with the earlier fields already in the image.
    for (int i = 0; i < static_cast<int>(roster::Attributes.size()); ++i)
        QovFileDump1->WriteByte(fw::StrToInt(FieldOf(i).Text()), roster::Attributes[i].RecordByte);
}

void TForm1::ShowRecord(int index) {
    // Offset stays at this record afterwards, so later users of the dump must set it for
    // themselves.
    QovFileDump1->Offset = index * roster::RecordSize;
    for (int i = 0; i < static_cast<int>(roster::Attributes.size()); ++i)
        FieldOf(i).SetText(fw::IntToStr(QovFileDump1->ReadByte(roster::Attributes[i].RecordByte)));
}

void TForm1::SetRosterControlsEnabled(bool enabled) {
    // The buttons for opening, leaving, help and the about box are left out, so they work without
    // a roster.
    for (fw::Control* control : std::initializer_list<fw::Control*>{
             Button2, Button3, ComboBox1, Edit1, Edit2, Edit3, Edit4, Edit5, Edit7, Edit8})
        control->SetEnabled(enabled);
}

bool TForm1::WriteRefused() {
    const fw::String& name = QovFileDump1->FileName;
    // Both conditions are needed: after a failed load of a name where no file exists, a write
    // destroys nothing and may go ahead.
    if (!lastLoadFailed_ || !fw::FileExists(name)) return false;
    fw::App().ShowMessage(fw::FormatText(
        fw::Translate("ﾌｧｲﾙ %s は読み込めなかったため、書き込みません。別のﾌｧｲﾙを読み込んでください。"), name));
    return true;
}

bool TForm1::LockedForWrite() {
    switch (QovFileDump1->LockAndCompare()) {
    case TQovFileDump::FileState::AsLoaded:
        return true;
    case TQovFileDump::FileState::Unreadable:
        fw::App().ShowMessage(QovFileDump1->ErrMsg);
        return false;
    case TQovFileDump::FileState::Changed:
        break;
    }
    const fw::String question = fw::FormatText(
        fw::Translate("ﾌｧｲﾙ %s は読み込んだ後にほかのプログラムが書き換えています。\n上書きしますか？"),
        QovFileDump1->FileName);
    // The file stays locked while the question is open, so no other program can change it between
    // the answer and the save. Yes keeps the lock for SaveFile to release.
    if (fw::App().MessageBox(question,
                             fw::Translate("上書きの確認"), fw::MessageIcon::Question,
                             fw::MessageButtons::YesNoDefaultNo) == fw::MessageAnswer::Yes)
        return true;
    // SaveFile will not be reached after a refusal, so the lock has to be released here.
    QovFileDump1->Unlock();
    return false;
}

void TForm1::ListNames() {
    ComboBox1->BeginUpdate();
    ComboBox1->ClearItems();
    // Items are added in record order, so the list's ItemIndex serves directly as the record
    // number in CurrentIndex.
    for (int index = 0; index < roster::RecordCount; ++index)
        ComboBox1->AddItem(roster::RecordName(*QovFileDump1, index));
    ComboBox1->EndUpdate();
}
