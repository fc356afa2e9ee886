// The numbers of the trick games' own options elements.
#include "core/trick_option_elements.h"

#include <initializer_list>

// These numbers are 0 until the dialog build sets them, and 0 again after clearTrickOptionNumbers,
// so 0 stands for an element that does not exist.
int32_t elDoppelkopfDealerList = 0, elDoppelkopfSecondDulleCheck = 0, elDoppelkopfFuchsCheck = 0;
int32_t elDoppelkopfKarlchenCheck = 0, elDoppelkopfDoppelkopfCheck = 0;
// Indexed from 1: the elements 25..29 of the dialog belong to the indexes 1..5.
LArray<int32_t, 1, 5> elDoppelkopfAnnouncementChecks{};
int32_t elDoppelkopfSoloLeadList = 0, elDoppelkopfBubenDamenCheck = 0;
int32_t elSchafkopfDealerList = 0;
LArray<int32_t, 1, 5> elSchafkopfVariantChecks{};
int32_t elSchafkopfKontraCheck = 0, elSchafkopfReCheck = 0, elSchafkopfTariffList = 0, elSchafkopfRamschCheck = 0;
int32_t elSchafkopfOwnAceCheck = 0, elSchafkopfSoloValueList = 0, elSchafkopfLaufendeCheck = 0;
int32_t elSchnapsenClosingCheck = 0, elSchnapsenExchangeCheck = 0;
int32_t elJassWeisCheck = 0, elJassStoeckCheck = 0, elJassOrderList = 0;
int32_t elJassObenabeCheck = 0, elJassUndenufeCheck = 0, elJassSlalomCheck = 0;
int32_t elHeartsSonneCheck = 0;

// The list holds addresses, so the loop resets the variables themselves: elJassOrderList goes from
// 18 back to 0. A single number added above must be added here too, or it keeps its old value
// after a clear.
void clearTrickOptionNumbers() {
  for (int32_t* n : {&elDoppelkopfDealerList, &elDoppelkopfSecondDulleCheck, &elDoppelkopfFuchsCheck,
                     &elDoppelkopfKarlchenCheck, &elDoppelkopfDoppelkopfCheck, &elDoppelkopfSoloLeadList,
                     &elDoppelkopfBubenDamenCheck, &elSchafkopfDealerList, &elSchafkopfKontraCheck,
                     &elSchafkopfReCheck, &elSchafkopfTariffList, &elSchafkopfRamschCheck, &elSchafkopfOwnAceCheck,
                     &elSchafkopfSoloValueList, &elSchafkopfLaufendeCheck, &elSchnapsenClosingCheck,
                     &elSchnapsenExchangeCheck, &elJassWeisCheck, &elJassStoeckCheck, &elJassOrderList,
                     &elJassObenabeCheck, &elJassUndenufeCheck, &elJassSlalomCheck, &elHeartsSonneCheck})
    *n = 0;
  // The two arrays need loops of their own, as the list above takes only single numbers; the
  // reference makes the zero reach the array.
  for (int32_t& e : elDoppelkopfAnnouncementChecks) e = 0;
  for (int32_t& e : elSchafkopfVariantChecks) e = 0;
}
