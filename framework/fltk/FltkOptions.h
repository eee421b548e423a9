#pragma once
// FLTK 1.3 reads its options (Fl::option) from ~/.fltk the first time one
// is asked for, and in doing so creates that folder, outside the XDG
// directories. ReadOptionsQuietly asks once with HOME pointing where no
// folder can be made, so FLTK keeps its built-in defaults and writes
// nothing; call it before FLTK is otherwise used.
namespace fw::fltk {

void ReadOptionsQuietly();

}  // namespace fw::fltk
