// What the e-way bill dialog says and sends, apart from the screen.

import { translate } from "../../foundation/i18n/i18n";
import { formatNumber } from "../../foundation/format/numberFormat";
import type { EWayBillRequirement, EWayBillTripBody } from "../api/eWayBills";

export type RequirementNote = { tone: "muted" | "warning" | "info"; text: string };

/** The sentence on whether the invoice needs an e-way bill; null without a requirement. */
export function requirementNote(requirement: EWayBillRequirement | null | undefined): RequirementNote | null {
  if (!requirement) return null;
  const values = {
    value: formatNumber(requirement.consignmentValue ?? 0, 2),
    threshold: formatNumber(requirement.threshold ?? 0, 0),
  };
  switch (requirement.status) {
    case "services_only":
      return {
        tone: "muted",
        text: translate(
          "label.ewb_services_only",
          "This invoice is for services only — an e-way bill covers goods in transit.",
        ),
      };
    case "not_required":
      return {
        tone: "muted",
        text: translate(
          "label.ewb_not_required",
          "The goods on this invoice are worth ₹{{value}}, not over ₹{{threshold}}, so it does not need an e-way bill on its own.",
          values,
        ),
      };
    case "required":
      return {
        tone: "warning",
        text: translate(
          "label.ewb_required",
          "The goods on this invoice are worth ₹{{value}} and cross a state line — over ₹{{threshold}}, so an e-way bill is required unless the goods are ones the rule exempts.",
          values,
        ),
      };
    default:
      return {
        tone: "info",
        text: translate(
          "label.ewb_likely",
          "The goods on this invoice are worth ₹{{value}}, over ₹{{threshold}}, and stay within one state — an e-way bill is required unless your state sets a higher limit for intra-state movement.",
          values,
        ),
      };
  }
}

/** The trip form with its start values. */
export type TripForm = Omit<EWayBillTripBody, "transDistance"> & { transDistance: string };

export const emptyTripForm: TripForm = {
  transMode: "1",
  transDistance: "",
  subSupplyType: "",
  vehicleNo: "",
  vehicleType: "R",
  docType: "",
  transporterId: "",
  transporterName: "",
  transDocNo: "",
  transDocDate: "",
};

/** The body of a saved trip: texts as typed, the distance a number or null when empty. */
export function tripBody(form: TripForm): EWayBillTripBody {
  const distance = form.transDistance.trim();
  const number = distance === "" ? null : Number(distance);
  return { ...form, transDistance: number === null || Number.isNaN(number) ? null : number };
}

/** The portal reply: a trimmed number or null, the local date-time as UTC ISO text or null. */
export function portalReplyBody(
  ewbNo: string,
  validUntil: string,
): { ewbNo: string | null; ewbValidUpto: string | null } {
  const number = ewbNo.trim();
  const moment = validUntil === "" ? null : new Date(validUntil);
  return {
    ewbNo: number === "" ? null : number,
    ewbValidUpto: moment === null || Number.isNaN(moment.getTime()) ? null : moment.toISOString(),
  };
}

/** How a trip is named in the list: vehicle, else transporter, else its id, else "Trip". */
export function tripTitle(trip: {
  vehicleNo: string;
  transporterName: string;
  transporterId: string;
}): string {
  return trip.vehicleNo || trip.transporterName || trip.transporterId || translate("label.trip", "Trip");
}
