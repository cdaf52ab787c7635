import { applyTaxTerm } from "../../format/taxTerm";
import { translate } from "../../i18n/i18n";
import { navKey } from "../../navigation/navLabels";

/** A menu entry's label as shown: translated with the company's tax word, "VAT" replaced by it. */
export function menuItemLabel(label: string, term: string): string {
  return applyTaxTerm(translate(navKey("nav", label), label, { term }), term);
}

export function menuHeading(heading: string): string {
  return translate(navKey("nav_heading", heading), heading);
}
