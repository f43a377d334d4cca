/*
 * Draws the figures as one SVG text with two charts, race lengths above and coins below.
 * DrawPicture writes the header and styles, then DrawRaces and DrawMoney each set up a Chart that
 * appends its elements to the same string. A Chart fixes its scale when it is built, and
 * everything drawn later goes through X and Y. Elements drawn later lie on top of earlier ones, so
 * the order of calls shows in the picture.
 */
#include "Picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Simulator {

namespace {

constexpr double Width = 900;
constexpr double ChartHeight = 330;
constexpr double MarkLabelHeight = 12;
// The margins leave a plot 800 wide and 250 high in each chart.
constexpr double Left = 70;
constexpr double Right = 30;
constexpr double Top = 40;
constexpr double Bottom = 40;
// DrawRaces goes round the list again after the last colour; DrawMoney takes entries 0 and 2
// directly, so the list needs at least three.
constexpr const char* Colours[] = {"#2a9d8f", "#e9a23b", "#d1495b", "#6d597a"};

std::string Dashes(const std::string& dash) {
    return dash.empty() ? "" : fmt::format(R"(stroke-dasharray="{0}")", dash);
}

/// One chart: the level along x from 1, a quantity up y from 0.
class Chart {
public:
    // The top of the scale is rounded up to a whole number of steps: 120 gives a step of 25 and a
    // top of 125. The clip id is made from `top`, so two charts in one picture need different
    // tops.
    Chart(std::string& svg, double top, int levels, double highest)
        : _svg(svg), _top(top), _levels(levels), _step(GridStep(highest)),
          _highest(_step * std::ceil(std::max(highest, 1.0) / _step)), _clip(fmt::format("chart{0}", top)) {
        Add(R"(<clipPath id="{0}"><rect x="{1}" y="{2}" width="{3}" height="{4}"/></clipPath>)", _clip, Left,
            _top + Top, Width - Left - Right, ChartHeight - Top - Bottom);
    }

    double X(double level) const {
        // Level 1 falls on the left edge and the last level on the right. The max avoids dividing
        // by zero when there is only one level.
        return Left + (level - 1) / std::max(1, _levels - 1) * (Width - Left - Right);
    }
    double Y(double value) const {
        // SVG counts y downwards, so the value is subtracted from the bottom of the plot: 0 lies
        // at _top + 290 and _highest at _top + 40.
        return _top + ChartHeight - Bottom - value / _highest * (ChartHeight - Top - Bottom);
    }

    void Axes(const std::string& title, const std::string& unit) {
        Add(R"(<text x="{0}" y="{1}" class="title">{2}</text>)", Left, _top + 22, title);
        Add(R"(<text x="{0}" y="{1}" class="tick" text-anchor="end">{2}</text>)", Width - Right, _top + 22,
            unit);
        // The small allowance keeps the top grid line when repeated adding of a fractional step
        // overshoots _highest slightly.
        for (double value = 0; value <= _highest * 1.0001; value += _step) {
            Add(R"(<line x1="{0}" y1="{1:.1f}" x2="{2}" y2="{1:.1f}" class="grid"/>)", Left, Y(value),
                Width - Right);
            Add(R"(<text x="{0}" y="{1:.1f}" class="tick" text-anchor="end">{2:g}</text>)", Left - 6,
                Y(value) + 4, value);
        }
        // The first step is 9 and the rest are 10, which labels levels 1, 10, 20, 30 and so on.
        for (int level = 1; level <= _levels; level += level == 1 ? 9 : 10)
            Add(R"(<text x="{0:.1f}" y="{1}" class="tick" text-anchor="middle">{2}</text>)", X(level),
                _top + ChartHeight - Bottom + 16, level);
        Add(R"(<text x="{0}" y="{1}" class="tick" text-anchor="end">level</text>)", Width - Right,
            _top + ChartHeight - 6);
    }

    void Line(const std::vector<double>& values, const char* colour, const std::string& dash = "") {
        std::string points;
        // values[0] belongs to level 1. A value that is not finite is skipped, and the line then
        // joins its neighbours directly.
        for (std::size_t i = 0; i < values.size() && static_cast<int>(i) < _levels; ++i)
            if (std::isfinite(values[i]))
                points += fmt::format("{0:.1f},{1:.1f} ", X(i + 1.0), Y(values[i]));
        // The raw string needs its own delimiter because the bracket and quote after the clip id
        // would end a plain one. The clip path cuts off whatever rises above the scale.
        Add(R"svg(<polyline points="{0}" fill="none" stroke="{1}" stroke-width="2" clip-path="url(#{2})" {3}/>)svg",
            points, colour, _clip, Dashes(dash));
    }

    void Dot(double level, double value, const char* colour) {
        // Dots are not clipped, so those beyond the scale are left out here; nan fails the
        // comparison too.
        if (level <= _levels && value <= _highest)
            Add(R"(<circle cx="{0:.1f}" cy="{1:.1f}" r="4" fill="{2}"/>)", X(level), Y(value), colour);
    }

    /// A labelled level across the chart.
    /// Marks come from the bottom up; a label that would touch the one below it is left out.
    void Mark(double value, const std::string& label) {
        Add(R"(<line x1="{0}" y1="{1:.1f}" x2="{2}" y2="{1:.1f}" class="mark"/>)", Left, Y(value),
            Width - Right);
        // Only the label is dropped; the line is already drawn. With marks at y 280, 271 and 266,
        // the second is 9 above the first and loses its label, while the third is measured from
        // 280 and keeps its own.
        if (_lastLabelY - Y(value) < MarkLabelHeight)
            return;
        _lastLabelY = Y(value);
        Add(R"(<text x="{0}" y="{1:.1f}" class="small" text-anchor="end">{2}</text>)", Width - Right - 2,
            Y(value) - 3, label);
    }

    /// A cap that the line should stay under at that level.
    void Cap(int level, double value) {
        // The triangle starts 8 above the value, so its lower tip points exactly at the cap.
        if (level <= _levels)
            Add(R"(<path d="M{0:.1f},{1:.1f} h-7 l7,8 l7,-8 z" class="cap"/>)", X(level), Y(value) - 8);
    }

    void Legend(int row, const char* colour, const std::string& label, const std::string& dash = "") {
        const auto [x, y] = LegendAt(row);
        Add(R"(<line x1="{0}" y1="{1}" x2="{2}" y2="{1}" stroke="{3}" stroke-width="2" {4}/>)", x, y, x + 24,
            colour, Dashes(dash));
        LegendText(row, label);
    }

    void CapLegend(int row, const std::string& label) {
        const auto [x, y] = LegendAt(row);
        Add(R"(<path d="M{0},{1} h-7 l7,8 l7,-8 z" class="cap"/>)", x + 12, y - 4);
        LegendText(row, label);
    }

private:
    template <class... Args>
    void Add(fmt::format_string<Args...> element, Args&&... args) {
        // Arguments go in unescaped, so titles and labels must not contain characters that are
        // special in XML, such as & or <.
        _svg += fmt::format(element, std::forward<Args>(args)...);
        _svg += '\n';
    }

    // Rows count from 0 and go down from the top of the plot, 18 apart.
    std::pair<double, double> LegendAt(int row) const { return {Left + 20, _top + Top + 12 + row * 18}; }

    void LegendText(int row, const std::string& label) {
        const auto [x, y] = LegendAt(row);
        Add(R"(<text x="{0}" y="{1}" class="small">{2}</text>)", x + 30, y + 4, label);
    }

    /// A round step for five grid lines or a little more.
    static double GridStep(double highest) {
        // At least 1 is assumed, which keeps the logarithm defined and the step above zero even
        // when nothing was measured.
        const double rough = std::max(highest, 1.0) / 5;
        const double power = std::pow(10, std::floor(std::log10(rough)));
        for (const double factor : {1.0, 2.0, 2.5, 5.0})
            if (factor * power >= rough)
                return factor * power;
        // Reached when even 5 is too small: 300 needs steps of 60, more than 50, and gets 100.
        return 10 * power;
    }

    // Not owned: the string must outlive the chart.
    std::string& _svg;
    double _top;
    int _levels;
    // Must stay declared before _highest, whose initializer uses it; members are initialized in
    // order of declaration.
    double _step;
    // Infinity lets the first mark have its label wherever it lies.
    double _lastLabelY = std::numeric_limits<double>::infinity();
    double _highest;
    std::string _clip;
};

void DrawRaces(std::string& svg, const Figures& figures) {
    const auto reactions = figures.reactions();
    // The scale reaches at least 50 seconds, and means that are not finite do not stretch it.
    double longest = 50;
    for (const double reaction : reactions)
        for (const double seconds : figures.MeanSeconds(reaction))
            longest = std::max(longest, std::isfinite(seconds) ? seconds : 0);
    Chart races(svg, 0, figures.levels(), longest);
    races.Axes("Race length, mean over seeds", "seconds");
    for (std::size_t i = 0; i < reactions.size(); ++i) {
        const char* colour = Colours[i % std::size(Colours)];
        races.Line(figures.MeanSeconds(reactions[i]), colour);
        races.Legend(static_cast<int>(i), colour, fmt::format("buttons pressed {0} s late", reactions[i]));
    }
    races.Cap(1, Figures::FirstLevelLongest);
    for (const auto& [level, atMost] : Figures::RaceCaps())
        races.Cap(level, atMost);
    races.CapLegend(static_cast<int>(reactions.size()),
                    fmt::format("the most a race may take at {0} s", Figures::PromptReaction));
}

void DrawMoney(std::string& svg, const Figures& figures) {
    const auto without = figures.Earned(false);
    const auto with = figures.Earned(true);
    const auto costs = figures.SkinCosts();
    const auto skinLevels = figures.SkinLevels(false);
    // Up to a little past the last skin: later the money buys nothing new.
    const int shown =
        skinLevels.empty()
            ? figures.levels()
            : std::min(figures.levels(), 10 * static_cast<int>(std::ceil(skinLevels.back() * 0.13)));
    // Leaves 15 percent above the last skin's total. Without skins the final balance sets the
    // scale, or 1 if there is none.
    const double richest = costs.empty() ? (without.empty() ? 1 : without.back()) : 1.15 * costs.back();
    Chart money(svg, ChartHeight, shown, richest);
    money.Axes("Coins earned, and what the skins cost together", "coins");
    // The costs are running totals, so they rise as Mark requires. The first one bought is
    // labelled skin 2.
    for (std::size_t skin = 0; skin < costs.size(); ++skin)
        money.Mark(costs[skin], fmt::format("up to skin {0}", skin + 2));
    money.Line(without, Colours[0]);
    money.Line(with, Colours[2], "6 3");
    const auto dots = [&](const std::vector<int>& levels, const std::vector<double>& earned,
                          const char* colour) {
        // The check guards the index: the balance after level 12 is earned[11], which puts the dot
        // on its curve.
        for (const int level : levels)
            if (level >= 1 && level <= static_cast<int>(earned.size()))
                money.Dot(level, earned[level - 1], colour);
    };
    dots(skinLevels, without, Colours[0]);
    dots(figures.SkinLevels(true), with, Colours[2]);
    money.Legend(0, Colours[0], "winning every level; a dot: the next skin becomes affordable");
    money.Legend(1, Colours[2], "also watching every advertisement offered (the middle seed)", "6 3");
}

} // namespace

// The braces in the style are doubled because the header is a fmt format string, where single ones
// mark fields. The height holds both charts, the second starting at ChartHeight.
std::string DrawPicture(const Figures& figures) {
    // Small labels get a white outline, so that a mark or a curve running through one leaves it readable.
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
        "\n<style>text{{font-family:sans-serif;fill:#333}} .title{{font-size:16px;font-weight:bold}} "
        ".tick{{font-size:12px}} "
        ".small{{font-size:11px;paint-order:stroke;stroke:white;stroke-width:4px;stroke-linejoin:round}} "
        ".grid{{stroke:#ddd}} "
        ".mark{{stroke:#aaa;stroke-dasharray:2 3}} .cap{{fill:#333}}</style>\n"
        R"(<rect width="100%" height="100%" fill="white"/>)"
        "\n",
        Width, 2 * ChartHeight);
    DrawRaces(svg, figures);
    DrawMoney(svg, figures);
    return svg + "</svg>\n";
}

} // namespace Simulator
