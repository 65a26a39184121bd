// The window's star list and constellation figures.
#include "shell/TForm1.h"

void TForm1::LoadStarCatalog()
{
    if (const std::optional<QString> status = ::LoadStarCatalog(StarList, AsterismList)) {
        StarCatalogLoaded = true;
        Refresh.Mark(TChange::Catalog);
        ShowStatus(*status);
    }
}

void TForm1::FreeStarList() { ::FreeStarList(StarList); }

void TForm1::FreeAsterisms() { ::FreeAsterisms(AsterismList); }
