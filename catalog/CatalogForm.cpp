// The window's star list and constellation figures.
#include "shell/TForm1.h"

void TForm1::LoadStarCatalog()
{
    // The leading :: reaches the free function that this member hides. Without a status text,
    // Loaded stays unchanged and no refresh is marked.
    if (const std::optional<QString> status = ::LoadStarCatalog(Catalog.Stars, Catalog.Asterisms)) {
        Catalog.Loaded = true;
        Refresh.Mark(TChange::Catalog);
        ShowStatus(*status);
    }
}

void TForm1::FreeStarList() { ::FreeStarList(Catalog.Stars); }

void TForm1::FreeAsterisms() { ::FreeAsterisms(Catalog.Asterisms); }
