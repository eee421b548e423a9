#include "editor/Unit1.h"

#include "components/qovbkup.h"
#include "components/qovfileio.h"
#include "editor/RosterFormat.h"
#include "framework/Application.h"
#include "resources/Resources.h"

using fw::Component;

TForm1::TForm1(Component* owner) : Form(owner) {
    auto bind = [this](void (TForm1::*handler)(Component&)) {
        return [this, handler](Component& sender) { (this->*handler)(sender); };
    };
    LoadDescription(resources::Unit1Description,
                    {{{"FormCreate", bind(&TForm1::FormCreate)},
                      {"Button1Click", bind(&TForm1::Button1Click)},
                      {"ComboBox1Change", bind(&TForm1::ComboBox1Change)}},
                     {}});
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
    QovFileDump1 = new TQovFileDump(this);
    QovFileDump1->Name = "QovFileDump1";
    QovFileDump1->MinimumSize = roster::FileSize;
    QovBackUpFile1 = new TQovBackUpFile(this);
    QovBackUpFile1->Name = "QovBackUpFile1";
    Created();
}

void TForm1::FormCreate(Component&) {
    for (fw::Control* control : std::initializer_list<fw::Control*>{
             Button2, Button3, ComboBox1, Edit1, Edit2, Edit3, Edit4, Edit5, Edit7, Edit8})
        control->SetEnabled(false);
}

void TForm1::Button1Click(Component&) {
    OpenDialog1->FileName = "";
    OpenDialog1->Execute();  // a cancel leaves the name empty, and the load fails
    StatusBar1->SetPanelText(0, OpenDialog1->FileName);
    QovFileDump1->FileName = OpenDialog1->FileName;
    if (!QovFileDump1->LoadFile()) {
        fw::App().ShowMessage(QovFileDump1->ErrMsg);
        return;
    }
    for (fw::Control* control : std::initializer_list<fw::Control*>{
             Button2, Button3, ComboBox1, Edit1, Edit2, Edit3, Edit4, Edit5, Edit7, Edit8})
        control->SetEnabled(true);
    ListNames();
    ComboBox1->SetItemIndex(-1);
    CurrentIndex = -1;
}

void TForm1::ComboBox1Change(Component&) {
    CommitEntryFields();
    CurrentIndex = ComboBox1->ItemIndex();
    if (CurrentIndex < 0) return;
    ShowRecord(CurrentIndex);
}

fw::Edit& TForm1::FieldOf(int attribute) {
    return Find<fw::Edit>(roster::Attributes[attribute].Field);
}

void TForm1::CommitEntryFields() {
    if (CurrentIndex < 0) return;
    QovFileDump1->Offset = CurrentIndex * roster::RecordSize;
    for (int i = 0; i < static_cast<int>(roster::Attributes.size()); ++i)
        QovFileDump1->WriteByte(fw::StrToInt(FieldOf(i).Text()), roster::Attributes[i].RecordByte);
}

void TForm1::ShowRecord(int index) {
    QovFileDump1->Offset = index * roster::RecordSize;
    for (int i = 0; i < static_cast<int>(roster::Attributes.size()); ++i)
        FieldOf(i).SetText(fw::IntToStr(QovFileDump1->ReadByte(roster::Attributes[i].RecordByte)));
}

void TForm1::ListNames() {
    ComboBox1->BeginUpdate();
    ComboBox1->ClearItems();
    for (int index = 0; index < roster::RecordCount; ++index)
        ComboBox1->AddItem(roster::RecordName(*QovFileDump1, index));
    ComboBox1->EndUpdate();
}
