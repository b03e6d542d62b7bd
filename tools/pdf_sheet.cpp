#include "pdf_sheet.hpp"

#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "output.hpp"
#include "tarnello/lines.hpp"
#include "tarnello/version.hpp"
#include "tlanguage.hpp"

namespace tarnello_sheet {

namespace {

// Millimetres. A page holds as many equations as leave each the room to work below it, and
// shares what is left over among them, so that no page ends in an empty strip.
constexpr double PageMm = 297;
constexpr double MarginMm = 12;
constexpr double FooterMm = 8;
constexpr double BodyMm = PageMm - 2 * MarginMm - FooterMm;
constexpr double TitleMm = 22;
constexpr double LearnerMm = 7;  // the line that names the learner of a class's sheet
constexpr double NameMm = 9;     // the line a learner writes their name and the date on
constexpr double WorkMm = 35;    // the least an equation gets: its line and the room to work
constexpr double KeyTitleMm = 14;
constexpr double AnswerMm = 7;
constexpr double StepMm = 5;
constexpr double StepIndentMm = 4;  // of a step's further lines
constexpr double StepGapMm = 2;     // below the last step of an answer
constexpr int Dpi = 300;

QFont SheetFont(double points, bool bold = false) {
    // Named, because a fallback font may lack the subscript digits and draw boxes in silence;
    // and alone, so that what the sheet can draw does not depend on the fonts a machine has.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

double Mm(double length) { return length * Dpi / 25.4; }

// A step in lines of at most width, broken only between expressions.
QStringList StepLines(const std::string& step, const QFontMetricsF& metrics, double width,
                      double indent) {
    QStringList lines;
    for (const std::string& line : tarnello_u1::BreakBetweenExpressions(
             step, width, indent, [&metrics](std::string_view piece) {
                 return metrics.horizontalAdvance(
                     QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size())));
             }))
        lines << QString::fromStdString(line);
    return lines;
}

// The pages of a sheet, or of a class's sheets and their one key, drawn onto a painter that is
// open on the writer. Drawn twice: the first time only counts the pages, so that every footer
// can name the last.
class TPdfLayout {
public:
    TPdfLayout(const TSheet& sheet, QPdfWriter& writer, QPainter& painter)
        : sheet_(sheet), writer_(writer), painter_(painter), width_(writer.width()) {}

    // False when the writer failed to start a page.
    bool Draw() {
        drawing_ = false;
        Pages();
        pages_ = page_;
        page_ = 1;
        drawing_ = true;
        Pages();
        Footer();
        return written_;
    }

private:
    void Pages() {
        if (sheet_.students == 0) {
            footer_ = QCoreApplication::translate("Sheet", "Tarnello worksheet · seed %1")
                          .arg(sheet_.seed);
            Equations(sheet_, TitleMm);
        } else {
            const std::vector<std::uint32_t> seeds = LearnerSeeds(sheet_);
            for (std::size_t k = 0; k < seeds.size(); ++k) {
                if (k > 0) NextPage();
                const TSheet learner = LearnerSheet(sheet_, seeds[k]);
                footer_ = QCoreApplication::translate(
                              "Sheet", "Tarnello worksheet · seed %1 · learner %2 of %3")
                              .arg(seeds[k])
                              .arg(k + 1)
                              .arg(sheet_.students);
                Text(QRectF(0, Mm(TitleMm), width_, Mm(LearnerMm)), descriptionFont_,
                     QCoreApplication::translate("Sheet", "Learner %1 of %2, class seed %3")
                         .arg(k + 1)
                         .arg(sheet_.students)
                         .arg(sheet_.seed));
                Equations(learner, TitleMm + LearnerMm);
            }
        }

        NextPage();
        if (sheet_.students == 0) {
            Heading(QCoreApplication::translate("Sheet", "Answer key"));
            top_ = KeyTitleMm;
            Answers(sheet_);
        } else {
            footer_ = QCoreApplication::translate("Sheet", "Tarnello answer key · class seed %1")
                          .arg(sheet_.seed);
            Heading(
                QCoreApplication::translate("Sheet", "Answer key, class seed %1").arg(sheet_.seed));
            top_ = KeyTitleMm;
            const std::vector<std::uint32_t> seeds = LearnerSeeds(sheet_);
            for (std::size_t k = 0; k < seeds.size(); ++k) {
                const TSheet learner = LearnerSheet(sheet_, seeds[k]);
                learner_ = QCoreApplication::translate("Sheet", "Learner %1 of %2, seed %3")
                               .arg(k + 1)
                               .arg(sheet_.students)
                               .arg(seeds[k]);
                // A learner's heading stays with the whole first answer below it.
                if (top_ + LearnerMm + FirstAnswerMm(learner) > BodyMm + 0.001) {
                    NextPage();
                    top_ = 0;
                }
                Text(QRectF(0, Mm(top_), width_, Mm(LearnerMm)), answerTitleFont_, learner_);
                top_ += LearnerMm;
                Answers(learner);
                top_ += StepGapMm;
            }
            learner_.clear();
        }
    }

    // The title and the numbered equations of one sheet, with titleMm above the first.
    void Equations(const TSheet& sheet, double titleMm) {
        Heading(QCoreApplication::translate("Sheet", "Tarnello worksheet"));
        QString description = QString::fromStdString(Description(sheet));
        description[0] = description[0].toUpper();
        // Wrapped rather than run past the margin: the longest count, seed and separator give a
        // line wider than the page.
        Text(QRectF(0, Mm(10), width_, Mm(12)), descriptionFont_, description, Qt::AlignLeft,
             Qt::TextWordWrap);

        const QString widest = QString::number(sheet.count) + u'.';
        const double numberWidth = QFontMetricsF(equationFont_, &writer_).horizontalAdvance(widest);
        const double textLeft = numberWidth + Mm(2);
        NameLine(titleMm);
        double top = titleMm + NameMm;
        double blockMm = Block(BodyMm - top);
        ForEachEquation(sheet,
                        [&](std::int64_t number, const std::string& equation, const std::string&) {
                            if (top + blockMm > BodyMm + 0.001) {
                                NextPage();
                                top = 0;
                                blockMm = Block(BodyMm);
                            }
                            Text(QRectF(0, Mm(top), numberWidth, Mm(blockMm)), equationFont_,
                                 QString::number(number) + u'.', Qt::AlignRight);
                            Text(QRectF(textLeft, Mm(top), width_ - textLeft, Mm(blockMm)),
                                 equationFont_, QString::fromStdString(equation));
                            top += blockMm;
                            return true;
                        });
    }

    // The height of each equation on a page whose equations have roomMm between them.
    static double Block(double roomMm) {
        const double fits = std::max(1.0, std::floor(roomMm / WorkMm));
        return roomMm / fits;
    }

    // The left edge of the answers' texts: right of the widest number of the sheet.
    double AnswerTextLeft(const TSheet& sheet) const {
        const QString widest = QString::number(sheet.count) + u'.';
        return QFontMetricsF(answerFont_, &writer_).horizontalAdvance(widest) + Mm(2);
    }

    // An answer's lines: with --worked its steps, each broken into the lines it takes.
    std::vector<QStringList> AnswerSteps(const TSheet& sheet,
                                         const tarnello_u1::TDrawnEquation& drawn,
                                         double& heightMm) const {
        std::vector<QStringList> steps;
        heightMm = AnswerMm;
        if (!sheet.worked) return steps;
        const QFontMetricsF metrics(stepFont_, &writer_);
        const double stepWidth = width_ - AnswerTextLeft(sheet);
        for (const std::string& step : NumberedSteps(drawn)) {
            steps.push_back(StepLines(step, metrics, stepWidth, Mm(StepIndentMm)));
            heightMm += StepMm * static_cast<double>(steps.back().size());
        }
        heightMm += StepGapMm;
        return steps;
    }

    // The height of a sheet's first answer in the key.
    double FirstAnswerMm(const TSheet& sheet) const {
        double heightMm = AnswerMm;
        TSheet first = sheet;
        first.count = 1;
        // The first draw of a series does not depend on its count.
        ForEachDrawn(first, [&](std::int64_t, const tarnello_u1::TDrawnEquation& drawn) {
            (void)AnswerSteps(sheet, drawn, heightMm);
            return false;
        });
        return heightMm;
    }

    // The numbered solutions of one sheet from top_ on, and with --worked the steps of each.
    void Answers(const TSheet& sheet) {
        const QString widest = QString::number(sheet.count) + u'.';
        const double numberWidth = QFontMetricsF(answerFont_, &writer_).horizontalAdvance(widest);
        const double textLeft = AnswerTextLeft(sheet);
        ForEachDrawn(sheet, [&](std::int64_t number, const tarnello_u1::TDrawnEquation& drawn) {
            double heightMm = AnswerMm;
            const std::vector<QStringList> steps = AnswerSteps(sheet, drawn, heightMm);
            Room(heightMm);
            Text(QRectF(0, Mm(top_), numberWidth, Mm(AnswerMm)), answerFont_,
                 QString::number(number) + u'.', Qt::AlignRight);
            Text(QRectF(textLeft, Mm(top_), width_ - textLeft, Mm(AnswerMm)), answerFont_,
                 SolutionText(drawn.Solution));
            double top = top_ + AnswerMm;
            for (const QStringList& lines : steps) {
                for (qsizetype i = 0; i < lines.size(); ++i) {
                    const double left = textLeft + (i == 0 ? 0 : Mm(StepIndentMm));
                    Text(QRectF(left, Mm(top), width_ - left, Mm(StepMm)), stepFont_, lines[i]);
                    top += StepMm;
                }
            }
            top_ += heightMm;
            return true;
        });
    }

    // A new page unless heightMm still fits below top_; a page that goes on with a learner's
    // answers names the learner and the seed again.
    void Room(double heightMm) {
        if (top_ + heightMm <= BodyMm + 0.001) return;
        NextPage();
        top_ = 0;
        if (learner_.isEmpty()) return;
        Text(QRectF(0, 0, width_, Mm(LearnerMm)), answerTitleFont_,
             QCoreApplication::translate("Sheet", "%1, continued").arg(learner_));
        top_ = LearnerMm;
    }

    // "Name: ____  Date: ____" at topMm, the date's line a third as long as the name's.
    void NameLine(double topMm) {
        if (!drawing_) return;
        const QString name = QCoreApplication::translate("Sheet", "Name:");
        const QString date = QCoreApplication::translate("Sheet", "Date:");
        const QFontMetricsF metrics(descriptionFont_, &writer_);
        const double baseline = Mm(topMm) + metrics.ascent() + Mm(1);
        const double gap = Mm(2);
        const double dateLeft = width_ * 0.7;
        painter_.setFont(descriptionFont_);
        painter_.drawText(QPointF(0, baseline), name);
        painter_.drawText(QPointF(dateLeft, baseline), date);
        const double under = baseline + Mm(0.8);
        painter_.drawLine(QPointF(metrics.horizontalAdvance(name) + gap, under),
                          QPointF(dateLeft - Mm(6), under));
        painter_.drawLine(QPointF(dateLeft + metrics.horizontalAdvance(date) + gap, under),
                          QPointF(width_, under));
    }

    void Heading(const QString& text) { Text(QRectF(0, 0, width_, Mm(10)), titleFont_, text); }

    void Text(const QRectF& place, const QFont& font, const QString& text,
              Qt::Alignment align = Qt::AlignLeft, int flags = 0) {
        if (!drawing_) return;
        painter_.setFont(font);
        painter_.drawText(place, static_cast<int>(align | Qt::AlignTop) | flags, text);
    }

    void Footer() {
        if (!drawing_) return;
        painter_.setFont(footerFont_);
        painter_.setPen(Qt::darkGray);
        painter_.drawText(QRectF(0, Mm(BodyMm), width_, Mm(FooterMm)),
                          Qt::AlignHCenter | Qt::AlignBottom,
                          QStringLiteral("%1 · page %2 of %3").arg(footer_).arg(page_).arg(pages_));
        painter_.setPen(Qt::black);
    }

    void NextPage() {
        Footer();
        ++page_;
        if (drawing_) written_ = writer_.newPage() && written_;
    }

    const TSheet& sheet_;
    QPdfWriter& writer_;
    QPainter& painter_;
    const double width_;
    bool drawing_ = false;
    std::int64_t pages_ = 0;
    std::int64_t page_ = 1;
    double top_ = 0;  // of the key's next entry on its page
    QString footer_;
    QString learner_;  // whose answers the key shows now, in a class's key
    bool written_ = true;
    const QFont titleFont_ = SheetFont(16, true);
    const QFont descriptionFont_ = SheetFont(10.5);
    const QFont equationFont_ = SheetFont(13);
    const QFont answerFont_ = SheetFont(12);
    const QFont answerTitleFont_ = SheetFont(12, true);
    const QFont stepFont_ = SheetFont(9.5);
    const QFont footerFont_ = SheetFont(9);
};

}  // namespace

int WritePdf(const TSheet& sheet, const QString& path) {
    const auto cannot = [&path](const QString& reason, int status) {
        return CannotWrite(QStringLiteral("pdf"), path, reason, status);
    };
    if (path.isEmpty())
        return cannot(QCoreApplication::translate("Sheet", "no file name given"), BadInput);
    // Another font may draw the bases of the logarithms as boxes: no sheet rather than a wrong one.
    const QFont equationFont = SheetFont(13);
    if (QFontInfo(equationFont).family() != equationFont.family())
        return cannot(QCoreApplication::translate("Sheet", "font \"%1\" not found")
                          .arg(equationFont.family()),
                      WriteError);
    // Nor a key whose decimals show a box where the separator should be. The sheet's fonts take
    // no glyph from another font, so what counts is this font alone, whatever else is installed.
    const QString separator = QString::fromStdString(sheet.separator);
    for (const uint c : separator.toUcs4()) {
        if (!QFontMetricsF(equationFont).inFontUcs4(c)) {
            Complain(QCoreApplication::translate("Sheet",
                                                 "invalid --separator \"%1\": the font \"%2\" "
                                                 "of the PDF cannot draw it")
                         .arg(separator, equationFont.family()));
            return BadInput;
        }
    }

    return WriteOutput(QStringLiteral("pdf"), path, [&sheet](QIODevice& device) {
        QPdfWriter writer(&device);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                                         QPageLayout::Millimeter));
        writer.setResolution(Dpi);
        writer.setTitle(sheet.students == 0
                            ? QCoreApplication::translate("Sheet", "Tarnello worksheet, seed %1")
                                  .arg(sheet.seed)
                            : QCoreApplication::translate(
                                  "Sheet", "Tarnello worksheets of a class, class seed %1")
                                  .arg(sheet.seed));
        writer.setCreator(QStringLiteral("tarnello-sheet " TARNELLO_VERSION));
        QPainter painter;
        if (!painter.begin(&writer)) return false;
        const bool drawn = TPdfLayout(sheet, writer, painter).Draw();
        return painter.end() && drawn;
    });
}

}  // namespace tarnello_sheet
