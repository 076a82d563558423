#include "Fuzz.h"

#include "host/calc/TBarInfos.h"

#include <stdexcept>

/// A text is rejected, or every hoop that it describes can be made and spaced.
void tryInput(const QByteArray &input)
{
    TColumnHoopBarInfos2009 hoops(2);
    try {
        hoops.setAsString(QString::fromUtf8(input.data(), input.size()));
    } catch (const std::invalid_argument &) {
        expect(hoops.getCount() == 0);
    }
    for (int i = 0; i < hoops.getCount(); ++i) {
        const auto &hoop = dynamic_cast<const TColumnHoopBarInfo2009 &>(*hoops.getItems(i));
        expect(hoop.getDiameter1() > 0 && hoop.getDiameter2() > 0);
        expect(hoop.getSpace1() > 0 && hoop.getSpace2() > 0);
        for (const TNXBBarLevel level : {hoop.getBarLevel1(), hoop.getBarLevel2()})
            expect(level >= TNXBBarLevel::A && level <= TNXBBarLevel::D);
    }
}
