/*
 * Runs the site dialog on its own copy of the site list. Text in the search box becomes candidate
 * points in m_results, selecting a row copies one into m_picked, and adding joins that point with
 * the name box into a new site. Each edit of the list passes through ShowSites, which renumbers
 * and redraws it, before sitesChanged hands the whole list out. m_results matches the rows of
 * m_resultList and m_sites those of m_siteList, so a row number serves as an index. UpdateButtons
 * derives the enabled buttons from the picked point, the name and the selected site, so a change
 * to one of these must reach it.
 */
#include "shell/SiteEditor.h"

#include "core/DataFileIO.h"
#include "core/DegMinSec.h"
#include "places/PlaceName.h"
#include "places/PlaceSearch.h"
#include "places/TypedCoordinates.h"
#include "places/ZoneGrid.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

constexpr int ResultCount = 8;
// GoHome1 in shell/SitesForm.cpp sets Place.SiteViewAltitude to the same -25 as a literal of its
// own; changing one does not change the other.
constexpr double NewSiteViewAltitude = -25;

// The zone is looked up from the coordinates alone, so a typed point without a name shows one too.
QString PointText(double latitude, double longitude)
{
    const TLatLonString dms = Convert2DegMinSec(latitude, longitude);
    return dms.latitude + ' ' + dms.Longitude + "  (" + TimeZoneAt(latitude, longitude) + ')';
}

// The sites file is 8-bit text: letters it cannot hold are spelled in Latin letters ("Łódź" → "Lódz").
QString StorableName(const QString &name)
{
    QString out;
    for (QChar c : name.trimmed()) {
        // A letter the 8-bit encoding cannot hold comes back changed from the round trip. In
        // "Łódź" the ó returns as it was and is kept; Ł and ź go on to be folded.
        if (DecodeAnsi(EncodeAnsi(QString(c))) == QString(c)) {
            out += c;
            continue;
        }
        QString spelled = FoldPlaceName(QString(c));
        // Folding can give no letter or several: the empty check protects the index, and only the
        // first letter gets the capital back.
        if (c.isUpper() && !spelled.isEmpty())
            spelled[0] = spelled[0].toUpper();
        out += spelled;
    }
    return out;
}

// Long lines wrap at the list's width instead of widening the dialog.
void WrapLines(QListWidget *list)
{
    list->setWordWrap(true);
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lays the rows out again when the list is resized, so that the wrapping follows the new
    // width.
    list->setResizeMode(QListView::Adjust);
}

QPushButton *AddButton(QDialogButtonBox *box, const QString &name, const QString &text)
{
    auto *button = box->addButton(text, QDialogButtonBox::ActionRole);
    button->setObjectName(name);
    // In a dialog Enter presses an auto-default button. With this off, Enter in the search box
    // only picks the first result.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TSiteEditor::TSiteEditor(TSiteList sites, int selected, TClockOrder order, QWidget *parent)
    : QDialog(parent), m_sites(std::move(sites))
{
    setObjectName("SiteEditor");
    setWindowTitle("Sites");

    m_search = new QLineEdit(this);
    m_search->setObjectName("SiteSearchEdit");
    m_search->setPlaceholderText("Town, or coordinates like 69.65, 18.96");
    m_search->setClearButtonEnabled(true);
    m_resultList = new QListWidget(this);
    m_resultList->setObjectName("SiteSearchResults");
    WrapLines(m_resultList);
    m_message = new QLabel(this);
    m_message->setObjectName("SiteMessage");
    m_message->setWordWrap(true);
    m_name = new QLineEdit(this);
    m_name->setObjectName("SiteNameEdit");
    m_name->setMaxLength(60);
    m_point = new QLabel("-", this);
    m_point->setObjectName("SitePointText");
    m_point->setWordWrap(true);
    m_siteList = new QListWidget(this);
    m_siteList->setObjectName("SiteList");
    WrapLines(m_siteList);
    m_localFirst = new QRadioButton("Local time first", this);
    m_localFirst->setObjectName("LocalFirstButton");
    m_utFirst = new QRadioButton("UT first", this);
    m_utFirst->setObjectName("UtFirstButton");
    (order == TClockOrder::UtFirst ? m_utFirst : m_localFirst)->setChecked(true);
    auto *clocks = new QHBoxLayout;
    clocks->addWidget(m_localFirst);
    clocks->addWidget(m_utFirst);
    clocks->addStretch();

    // Two rows of buttons, so that the dialog fits the narrow window.
    auto *actions = new QDialogButtonBox(this);
    m_add = AddButton(actions, "SiteAddButton", "Add");
    m_rename = AddButton(actions, "SiteRenameButton", "Rename");
    m_delete = AddButton(actions, "SiteDeleteButton", "Delete");
    auto *closing = new QDialogButtonBox(this);
    m_choose = AddButton(closing, "SiteChooseButton", "Choose");
    auto *close = closing->addButton(QDialogButtonBox::Close);
    close->setObjectName("SiteCloseButton");
    close->setAutoDefault(false);

    auto *form = new QFormLayout;
    form->addRow("Name", m_name);
    form->addRow("Place", m_point);
    form->addRow("Times", clocks);
    auto *layout = new QVBoxLayout(this);
    auto *prompt = new QLabel("Find a town or type its latitude and longitude:", this);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);
    layout->addWidget(m_search);
    layout->addWidget(m_message);
    layout->addWidget(m_resultList, 2);
    layout->addLayout(form);
    layout->addWidget(new QLabel("Your sites:", this));
    layout->addWidget(m_siteList, 3);
    layout->addWidget(actions);
    layout->addWidget(closing);

    connect(m_search, &QLineEdit::textChanged, this, &TSiteEditor::Search);
    // Selecting the row is enough: currentRowChanged then runs PickResult.
    connect(m_search, &QLineEdit::returnPressed, this, [this] {
        if (!m_results.empty())
            m_resultList->setCurrentRow(0);
    });
    connect(m_resultList, &QListWidget::currentRowChanged, this, &TSiteEditor::PickResult);
    connect(m_name, &QLineEdit::textChanged, this, &TSiteEditor::UpdateButtons);
    connect(m_siteList, &QListWidget::currentRowChanged, this, &TSiteEditor::UpdateButtons);
    connect(m_siteList, &QListWidget::itemDoubleClicked, this, &TSiteEditor::ChooseSite);
    connect(m_add, &QPushButton::clicked, this, &TSiteEditor::AddSite);
    connect(m_rename, &QPushButton::clicked, this, &TSiteEditor::RenameSite);
    connect(m_delete, &QPushButton::clicked, this, &TSiteEditor::DeleteSite);
    connect(m_choose, &QPushButton::clicked, this, &TSiteEditor::ChooseSite);
    // The edits have already gone out through sitesChanged, so rejecting the dialog takes none of
    // them back.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // clicked reports the user's press only; the setChecked above does not emit it, so opening the
    // dialog announces no order.
    connect(m_localFirst, &QRadioButton::clicked, this, [this] { emit clockOrderChosen(TClockOrder::LocalFirst); });
    connect(m_utFirst, &QRadioButton::clicked, this, [this] { emit clockOrderChosen(TClockOrder::UtFirst); });

    // Needs the list and the buttons to exist, because it ends in UpdateButtons.
    ShowSites(selected);
    m_search->setFocus();
    resize(300, 500);
}

void TSiteEditor::SetSearchText(const QString &text)
{
    // A changed text emits textChanged, so Search runs from here as if the user had typed; the
    // selection lets the next key replace the text.
    m_search->setText(text);
    m_search->selectAll();
}

void TSiteEditor::Search(const QString &text)
{
    // m_picked is left alone: a point picked earlier can still be added while the user searches
    // on.
    m_results.clear();
    m_message->clear();
    // One digit anywhere decides: "69.65, 18.96" goes to the coordinate parser, "Tromsø" to the
    // gazetteer.
    const bool looksTyped = text.contains(QRegularExpression("\\d"));
    if (looksTyped) {
        const TTypedCoordinates typed = ParseTypedCoordinates(text);
        if (typed.Ok)
            m_results.push_back({QString(), QString(), typed.Latitude, typed.Longitude});
        else
            m_message->setText(typed.Error);
    } else {
        // Loaded at the first search by name; typing coordinates alone does not load it.
        if (!m_gazetteer)
            m_gazetteer = BuiltInGazetteer();
        // The returned pointers are used within this loop only; each place is copied into a
        // TPoint, so m_results stands on its own.
        for (const TPlace *place : SearchPlaces(*m_gazetteer, text, ResultCount))
            m_results.push_back({place->Name, CountryName(place->Country), place->Latitude, place->Longitude});
        if (m_results.empty() && !text.trimmed().isEmpty())
            m_message->setText("No town of that name.");
    }
    // Clearing the list moves its current row; unblocked, that would call PickResult in the middle
    // of the refill.
    const QSignalBlocker bracket(m_resultList);
    m_resultList->clear();
    for (const TPoint &point : m_results) {
        const QString title = point.Name.isEmpty() ? QString("Typed coordinates") : point.Name + ", " + point.Country;
        m_resultList->addItem(title + " — " + PointText(point.Latitude, point.Longitude));
    }
    if (looksTyped && !m_results.empty()) {
        // The signals are still blocked here, so the row change picks nothing and PickResult has
        // to be called directly.
        m_resultList->setCurrentRow(0);
        PickResult(0);
    }
}

void TSiteEditor::PickResult(int row)
{
    if (row < 0 || row >= int(m_results.size()))
        return;
    // A copy, because the next Search empties m_results.
    m_picked = m_results[size_t(row)];
    // A town's name replaces what the box holds; typed coordinates have no name and leave it. With
    // "Cabin" in the box, picking 69.65, 18.96 keeps "Cabin", while picking a town overwrites it.
    if (!m_picked->Name.isEmpty() || m_name->text().isEmpty())
        m_name->setText(m_picked->Name);
    m_point->setText(PointText(m_picked->Latitude, m_picked->Longitude));
    // Called directly because setText emits nothing when the name stays the same, and m_picked may
    // just have got its first value.
    UpdateButtons();
}

void TSiteEditor::AddSite()
{
    if (!m_picked || m_name->text().trimmed().isEmpty())
        return;
    Station_rec site;
    site.Name = StorableName(m_name->text());
    site.latitude = m_picked->Latitude;
    site.Longitude = m_picked->Longitude;
    site.ViewAltitude = NewSiteViewAltitude;
    m_sites.push_back(site);
    // Comes before the signal, so that the list sent out already carries its new Index values.
    ShowSites(int(m_sites.size()) - 1);
    emit sitesChanged(m_sites);
}

void TSiteEditor::RenameSite()
{
    const int row = m_siteList->currentRow();
    if (row < 0 || m_name->text().trimmed().isEmpty())
        return;
    m_sites[size_t(row)].Name = StorableName(m_name->text());
    ShowSites(row);
    emit sitesChanged(m_sites);
}

void TSiteEditor::DeleteSite()
{
    const int row = m_siteList->currentRow();
    // The last site cannot be deleted; UpdateButtons disables the button by the same limit.
    if (row < 0 || m_sites.size() <= 1)
        return;
    m_sites.erase(m_sites.begin() + row);
    // The selection stays on the row, now the next site, or moves up at the end: deleting row 2 of
    // 3 gives min(2, 1) = 1.
    ShowSites(std::min(row, int(m_sites.size()) - 1));
    emit sitesChanged(m_sites);
}

void TSiteEditor::ChooseSite()
{
    const int row = m_siteList->currentRow();
    if (row < 0)
        return;
    emit siteChosen(row);
    accept();
}

void TSiteEditor::ShowSites(int selected)
{
    // Index is the 1-based position. ComboSiteBoxChange in shell/SitesForm.cpp finds a site by it,
    // so a deletion must leave no gap.
    for (size_t i = 0; i < m_sites.size(); ++i)
        m_sites[i].Index = int(i) + 1;
    // Keeps the refill from calling UpdateButtons at each row change; the one call at the end
    // replaces them.
    const QSignalBlocker bracket(m_siteList);
    m_siteList->clear();
    for (const Station_rec &site : m_sites)
        m_siteList->addItem(site.Name + " — " + PointText(site.latitude, site.Longitude));
    m_siteList->setCurrentRow(selected);
    UpdateButtons();
}

void TSiteEditor::UpdateButtons()
{
    const bool named = !m_name->text().trimmed().isEmpty();
    const bool siteSelected = m_siteList->currentRow() >= 0;
    m_add->setEnabled(m_picked.has_value() && named);
    m_rename->setEnabled(siteSelected && named);
    m_delete->setEnabled(siteSelected && m_sites.size() > 1);
    m_choose->setEnabled(siteSelected);
}
