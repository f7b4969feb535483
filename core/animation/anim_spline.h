#pragma once
// TAnimSpline: the speed curve of an animation event, which says how many percent of the event
// are done at a fraction of its frame range. A new curve is the identity from (0, 0) to (100, 100).

namespace ot {

class TAnimSpline {
public:
    static constexpr double RangeMin = 0.0;
    static constexpr double RangeMax = 100.0;

    TAnimSpline() = default;
    virtual ~TAnimSpline() = default;

    double GetMin() const { return RangeMin; }
    double GetMax() const { return RangeMax; }

    // The percentage done (0..100) at the normalised curve position s, clamped to 0..1.
    virtual double PercentAt(double s) const;
};

} // namespace ot
