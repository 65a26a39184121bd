#pragma once
// The site editor: find a town by name as you type, or type its coordinates; name the point;
// add, rename, delete and choose the observing sites; and whether local time or UT comes first.
#include "core/SiteFile.h"
#include "places/ClockOrder.h"

#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

struct TGazetteer;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class TSiteEditor : public QDialog {
    Q_OBJECT
public:
    TSiteEditor(TSiteList sites, int selected, TClockOrder order, QWidget *parent = nullptr);
    const TSiteList &Sites() const { return m_sites; }
    // Starts with this text in the search box (the first-start guess).
    void SetSearchText(const QString &text);

Q_SIGNALS:
    // The list changed (added, renamed, deleted): the window keeps and stores it.
    void sitesChanged(const TSiteList &sites);
    // The user chose the site at this 0-based position.
    void siteChosen(int index);
    // The user chose whether local time or UT comes first where both are shown.
    void clockOrderChosen(TClockOrder order);

private:
    void Search(const QString &text);
    void PickResult(int row);
    void AddSite();
    void RenameSite();
    void DeleteSite();
    void ChooseSite();
    void ShowSites(int selected);
    void UpdateButtons();

    struct TPoint {
        QString Name;
        QString Country; // a town's country; empty for typed coordinates
        double Latitude = 0, Longitude = 0;
    };
    TSiteList m_sites;
    std::vector<TPoint> m_results;
    std::shared_ptr<const TGazetteer> m_gazetteer; // from the first search on, while open
    std::optional<TPoint> m_picked;
    QLineEdit *m_search = nullptr;
    QListWidget *m_resultList = nullptr;
    QLabel *m_message = nullptr;
    QLineEdit *m_name = nullptr;
    QLabel *m_point = nullptr;
    QListWidget *m_siteList = nullptr;
    QRadioButton *m_localFirst = nullptr, *m_utFirst = nullptr;
    QPushButton *m_add = nullptr, *m_rename = nullptr, *m_delete = nullptr, *m_choose = nullptr;
};
