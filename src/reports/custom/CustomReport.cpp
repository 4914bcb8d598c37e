#include "reports/custom/CustomReport.h"

#include "database/DataFile.h"
#include "database/ReadOnly.h"
#include "database/images/Storage.h"
#include "designer/PaperSizeDlg.h"
#include "designer/window/ReportCreator.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessageBoxes.h"
#include "platform/AtomicFile.h"
#include "reports/custom/ReportFiles.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "widgets/aweasome/AweasomeItemViews.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr QSize kWindowSize(650, 590);
constexpr QRect kListRect(10, 10, 350, 480);
constexpr QRect kPreviewRect(380, 10, 256, 256);
constexpr QRect kDoneRect(kWindowSize.width() / 2 - 40, kWindowSize.height() - 30, 80, 20);
constexpr QSize kCommandSize(80, 44);
constexpr int kCommandTop = 500;
constexpr double kCommandScale = 0.5;

struct Command {
    QString caption;
    int glyph;
    const char* glyphColor;
    int x;
    bool needsRow;
    void (CCustomReport::*slot)();
};

} // namespace

CCustomReport::CCustomReport(CDataFile* datafile, CAppSettings* settings, QWidget* window)
    : DialogPanel(settings, window),
      datafile(datafile),
      m_list(new AweasomeListWidget(settings, "CCustomReport", this)),
      m_preview(new QLabel(this))
{
    setUpWindow(translateText("Choose Report"), kWindowSize);
    buildList();
    m_preview->setGeometry(kPreviewRect);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setStyleSheet("QLabel { background:transparent; border: none; }");
    buildCommands();
    addButton(translateText("Done"), StyleKind::OkButton, kDoneRect, &CCustomReport::OnOk);
    scaleFixedLayout();
    scanReports();
}

void CCustomReport::buildList()
{
    applyStyle(m_list, StyleKind::ItemView);
    m_list->setGeometry(kListRect);
    m_list->setMovement(QListView::Static);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setDragEnabled(true);
    m_list->setDropIndicatorShown(true);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CCustomReport::OnItemChanged);
}

void CCustomReport::buildCommands()
{
    const Command commands[] = {
        {translateText("New"), 0xF15B, "white", 10, false, &CCustomReport::OnNew},
        {translateText("Copy"), 0xF0C5, "white", 95, true, &CCustomReport::OnCopy},
        {translateText("Add"), 0xF067, "green", 180, false, &CCustomReport::OnAdd},
        {translateText("Delete"), 0xF00D, "red", 270, true, &CCustomReport::OnDelete},
        {translateText("Edit"), 0xF044, "white", 380, true, &CCustomReport::OnEdit},
        {translateText("Print"), 0xF02F, "white", 470, true, &CCustomReport::OnPrint},
        {QStringLiteral("PDF"), 0xF1C1, "white", 555, true, &CCustomReport::OnPDF},
    };
    const CAppStyle& style = *settings->appstyle;
    for (const Command& command : commands) {
        auto* button = new AweasomePushButton(this, command.glyph, command.glyphColor, kCommandScale, false, true);
        applyStyle(button, StyleKind::Button);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setTextColor(Qt::white);
        button->setBackgroundColors(style.tintHexColor("AAAAAA"), style.tintHexColor("888888"));
        button->setText(command.caption, false);
        button->resize(kCommandSize);
        button->move(command.x, kCommandTop);
        connect(button, &QToolButton::clicked, this, command.slot);
        if (command.needsRow)
            m_buttonsForRow.append(button);
    }
}

QString CCustomReport::reportFolder() const
{
    return datafile->m_pStorage->imageFolder();
}

const sDBFile* CCustomReport::currentFile() const
{
    const int row = m_list->currentRow();
    return row >= 0 && row < files.size() ? &files.at(row) : nullptr;
}

void CCustomReport::scanReports()
{
    files = listReportFiles(reportFolder(), settings);
    fillList();
}

void CCustomReport::fillList()
{
    {
        const QSignalBlocker quiet(m_list); // or the vanishing rows would move `lastRow`
        m_list->clear();
        for (const sDBFile& file : qAsConst(files))
            m_list->addItem(file.name);
        m_list->setCurrentRow(lastRow < files.size() ? lastRow : 0);
    }
    m_preview->clear();
    OnItemChanged();
}

void CCustomReport::updateButtons()
{
    for (QWidget* button : qAsConst(m_buttonsForRow))
        button->setEnabled(currentFile());
}

void CCustomReport::OnItemChanged()
{
    updateButtons();
    if (const sDBFile* file = currentFile()) {
        m_preview->setPixmap(QPixmap::fromImage(file->preview));
        lastRow = m_list->currentRow();
    }
}

void CCustomReport::selectReport(const QString& path)
{
    const auto found = std::find_if(files.cbegin(), files.cend(), [&](const sDBFile& f) { return f.path == path; });
    if (found != files.cend())
        m_list->setCurrentRow(int(found - files.cbegin()));
}

void CCustomReport::showError(const char* text)
{
    showInfoMessage(translateText("Error"), translateText(text), settings, this);
}

void CCustomReport::OnNew()
{
    CPaperSizeDlgWin paper(settings, this, CPaperSizeDlg::Variant::Report);
    if (!paper.run())
        return;

    CReportCreatorWin designer(datafile, settings, this, CReportCreator::Report);
    CReportPE* editor = designer.creator->pageEditor;
    editor->reportName = paper.dialog->titleEdit->text();
    editor->fileName = firstFreeReportName(reportFolder());
    editor->currentPage->setPageSize(paper.dialog->pageSize());
    editor->OnZoomNormal();
    designer.exec();
    scanReports();
}

void CCustomReport::OnEdit()
{
    const sDBFile* file = currentFile();
    if (!file)
        return;
    CReportCreatorWin designer(datafile, settings, this, CReportCreator::Report);
    if (!designer.creator->pageEditor->loadFile(file->path))
        return showError("Can't open file!");
    designer.exec();
    scanReports();
}

void CCustomReport::addCopyOf(const QString& path)
{
    if (refusesReadOnly(*datafile, this, translateText("Can't create file!")))
        return;
    const QString copy = reportFolder() + firstFreeReportName(reportFolder());
    FileFailure failure;
    if (!QDir().mkpath(reportFolder()))
        failure = failureAt(reportFolder());
    if (!failure.path.isEmpty() || !copyToOwnedFile(path, copy, &failure))
        showFileFailure(translateText("Can't create file!"), failure, settings, this);
    else if (sDBFile entry; !readReportHeader(copy, entry, settings))
        showError("Can't open file!"); // it will not be listed
    scanReports();
}

void CCustomReport::OnAdd()
{
    const QString path = askOpenFileName(this, translateText("Add Report"), CAppSettings::getDocsFolder(),
                                         translateText("Report files") + "(*.kzr)");
    if (!path.isEmpty())
        addCopyOf(path);
}

void CCustomReport::OnCopy()
{
    if (const sDBFile* file = currentFile())
        addCopyOf(QString(file->path));
}

void CCustomReport::OnDelete()
{
    const sDBFile* file = currentFile();
    if (!file || refusesReadOnly(*datafile, this))
        return;
    const QString question = translateText("Are You sure?") + "\r\n" +
                             translateText("Do You want to delete selected item?") + "\r\n" + file->name;
    if (askYesNoQuestion(translateText("Question"), question, settings, this) != CInfoDlg::Accepted)
        return;
    QFile::remove(file->path);
    scanReports();
}
