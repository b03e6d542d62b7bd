#include "pdf_sheet.hpp"

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QSaveFile>

#include <sys/stat.h>

#include <csignal>
#include <cstdint>
#include <string>

#include "tarnello/version.hpp"

namespace tarnello_sheet {

namespace {

// Millimetres. Every equation gets a block of the same height, so the number of pages follows
// from the count alone and each footer can name it before the later pages are drawn.
constexpr int PageMm = 297;
constexpr int MarginMm = 15;
constexpr int FooterMm = 10;
constexpr int BodyMm = PageMm - 2 * MarginMm - FooterMm;
constexpr int TitleMm = 24;
constexpr int EquationMm = 40;  // the equation and the room to work it out below
constexpr int KeyTitleMm = 14;
constexpr int AnswerMm = 7;
constexpr int Dpi = 300;

// Pages for n blocks when the first page also holds a title.
std::int64_t Pages(std::int64_t n, int titleMm, int blockMm) {
    const std::int64_t first = (BodyMm - titleMm) / blockMm;
    const std::int64_t rest = BodyMm / blockMm;
    return n <= first ? 1 : 1 + (n - first + rest - 1) / rest;
}

QFont SheetFont(double points, bool bold = false) {
    // Named, because a fallback font may lack the subscript digits and draw boxes in silence.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// "a FIFO" when path names an existing file that is not a regular one nor a folder; empty
// otherwise, also when it does not exist yet. A link counts as what it points to.
QString NonRegularKind(const QString& path) {
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0) return {};
    switch (status.st_mode & S_IFMT) {
        case S_IFREG:
        case S_IFDIR:
            return {};
        case S_IFIFO:
            return QStringLiteral("a FIFO");
        case S_IFSOCK:
            return QStringLiteral("a socket");
        case S_IFCHR:
            return QStringLiteral("a character device");
        case S_IFBLK:
            return QStringLiteral("a block device");
        default:
            return QStringLiteral("a special file");
    }
}

double Mm(int length) { return length * Dpi / 25.4; }

// The pages of one sheet, drawn onto a painter that is open on the writer.
class TPdfLayout {
public:
    TPdfLayout(const TSheet& sheet, QPdfWriter& writer, QPainter& painter)
        : sheet_(sheet),
          writer_(writer),
          painter_(painter),
          width_(writer.width()),
          pages_(Pages(sheet.count, TitleMm, EquationMm) +
                 Pages(sheet.count, KeyTitleMm, AnswerMm)) {}

    // False when the writer failed to start a page.
    bool Draw() {
        Heading(QStringLiteral("Tarnello worksheet"));
        QString description = QString::fromStdString(Description(sheet_));
        description[0] = description[0].toUpper();
        painter_.setFont(descriptionFont_);
        // Wrapped rather than run past the margin: the longest count, seed and separator give a
        // line wider than the page.
        painter_.drawText(QRectF(0, Mm(10), width_, Mm(12)),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, description);
        Blocks(false, TitleMm);

        written_ = NextPage() && written_;
        Heading(QStringLiteral("Answer key"));
        Blocks(true, KeyTitleMm);
        Footer();
        return written_;
    }

private:
    void Heading(const QString& text) {
        painter_.setFont(titleFont_);
        painter_.drawText(QRectF(0, 0, width_, Mm(10)), Qt::AlignLeft | Qt::AlignTop, text);
    }

    // The numbered equations, or with key their solutions, from topMm of the current page on.
    void Blocks(bool key, int topMm) {
        const QFont& font = key ? answerFont_ : equationFont_;
        const int blockMm = key ? AnswerMm : EquationMm;
        const QString widest = QString::number(sheet_.count) + u'.';
        const double numberWidth = QFontMetricsF(font, &writer_).horizontalAdvance(widest);
        const double textLeft = numberWidth + Mm(2);
        painter_.setFont(font);
        ForEachEquation(sheet_, [&](std::int64_t number, const std::string& equation,
                                    const std::string& solution) {
            if (topMm + blockMm > BodyMm) {
                written_ = NextPage() && written_;
                painter_.setFont(font);
                topMm = 0;
            }
            const double top = Mm(topMm);
            painter_.drawText(QRectF(0, top, numberWidth, Mm(blockMm)),
                              Qt::AlignRight | Qt::AlignTop, QString::number(number) + u'.');
            painter_.drawText(QRectF(textLeft, top, width_ - textLeft, Mm(blockMm)),
                              Qt::AlignLeft | Qt::AlignTop,
                              QString::fromStdString(key ? solution : equation));
            topMm += blockMm;
            return true;
        });
    }

    void Footer() {
        painter_.setFont(footerFont_);
        painter_.setPen(Qt::darkGray);
        painter_.drawText(QRectF(0, Mm(BodyMm), width_, Mm(FooterMm)),
                          Qt::AlignHCenter | Qt::AlignBottom,
                          QStringLiteral("Tarnello worksheet · seed %1 · page %2 of %3")
                              .arg(sheet_.seed)
                              .arg(page_)
                              .arg(pages_));
        painter_.setPen(Qt::black);
    }

    bool NextPage() {
        Footer();
        ++page_;
        return writer_.newPage();
    }

    const TSheet& sheet_;
    QPdfWriter& writer_;
    QPainter& painter_;
    const double width_;
    const std::int64_t pages_;
    std::int64_t page_ = 1;
    bool written_ = true;
    const QFont titleFont_ = SheetFont(16, true);
    const QFont descriptionFont_ = SheetFont(10.5);
    const QFont equationFont_ = SheetFont(13);
    const QFont answerFont_ = SheetFont(12);
    const QFont footerFont_ = SheetFont(9);
};

}  // namespace

int WritePdf(const TSheet& sheet, const QString& path) {
    const auto cannot = [&path](const QString& reason, int status) {
        Complain(QStringLiteral("cannot write --pdf \"%1\": %2").arg(path, reason));
        return status;
    };
    if (path.isEmpty()) return cannot(QStringLiteral("no file name given"), BadInput);
    // The save below renames a new file over FILE, which would replace a FIFO, a socket or a
    // device node (as root even /dev/null) with a regular file. A folder is left to the save,
    // which refuses it.
    if (const QString kind = NonRegularKind(path); !kind.isEmpty())
        return cannot(QStringLiteral("%1, not a regular file").arg(kind), BadInput);

    // Another font may draw the bases of the logarithms as boxes: no sheet rather than a wrong one.
    const QFont equationFont = SheetFont(13);
    if (QFontInfo(equationFont).family() != equationFont.family())
        return cannot(QStringLiteral("font \"%1\" not found").arg(equationFont.family()),
                      WriteError);
    // Nor a key whose decimals show a box where the separator should be.
    const QString separator = QString::fromStdString(sheet.separator);
    for (const uint c : separator.toUcs4()) {
        if (!QFontMetricsF(equationFont).inFontUcs4(c)) {
            Complain(QStringLiteral("invalid --separator \"%1\": the font \"%2\" of the PDF "
                                    "cannot draw it")
                         .arg(separator, equationFont.family()));
            return BadInput;
        }
    }

    // A temporary file beside FILE, renamed over it only when the sheet is complete: a failed
    // run leaves neither half a sheet nor a clobbered old one. Opening it first finds a missing
    // folder, a folder named as FILE or a missing permission before any equation is drawn.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return cannot(file.errorString(), BadInput);
    // Past a file size limit, a write then fails instead of ending the process before the
    // temporary file is removed.
    std::signal(SIGXFSZ, SIG_IGN);

    QPdfWriter writer(&file);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                     QPageLayout::Millimeter));
    writer.setResolution(Dpi);
    writer.setTitle(QStringLiteral("Tarnello worksheet, seed %1").arg(sheet.seed));
    writer.setCreator(QStringLiteral("tarnello-sheet " TARNELLO_VERSION));
    QPainter painter;
    if (!painter.begin(&writer)) return cannot(file.errorString(), WriteError);
    bool written = TPdfLayout(sheet, writer, painter).Draw();
    // The flush before commit() keeps the reason of a failed write: commit() reports only that
    // it failed.
    written = painter.end() && written && file.flush();
    if (!written || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return cannot(reason, WriteError);
    }
    return file.commit() ? 0 : cannot(file.errorString(), WriteError);
}

}  // namespace tarnello_sheet
