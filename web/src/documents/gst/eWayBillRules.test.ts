import { describe, expect, it } from "vitest";
import { emptyTripForm, portalReplyBody, requirementNote, tripBody, tripTitle } from "./eWayBillRules";

describe("requirementNote", () => {
  it.each([
    ["no requirement", null, null],
    [
      "services only",
      { status: "services_only", consignmentValue: 0, threshold: 50000 },
      { tone: "muted", text: "This invoice is for services only — an e-way bill covers goods in transit." },
    ],
    [
      "not required",
      { status: "not_required", consignmentValue: 11800, threshold: 50000 },
      {
        tone: "muted",
        text: "The goods on this invoice are worth ₹11,800.00, not over ₹50,000, so it does not need an e-way bill on its own.",
      },
    ],
    [
      "required",
      { status: "required", consignmentValue: "75000.5", threshold: 50000 },
      {
        tone: "warning",
        text: "The goods on this invoice are worth ₹75,000.50 and cross a state line — over ₹50,000, so an e-way bill is required unless the goods are ones the rule exempts.",
      },
    ],
    [
      "goods staying in one state",
      { status: "intra_state", consignmentValue: 60000, threshold: 50000 },
      {
        tone: "info",
        text: "The goods on this invoice are worth ₹60,000.00, over ₹50,000, and stay within one state — an e-way bill is required unless your state sets a higher limit for intra-state movement.",
      },
    ],
  ])("words %s", (_name, requirement, note) => {
    expect(requirementNote(requirement)).toEqual(note);
  });
});

describe("tripBody", () => {
  it.each([
    ["an empty distance as null", "", null],
    ["0 as 0", "0", 0],
    ["a typed distance as a number", " 180 ", 180],
  ])("sends %s", (_name, transDistance, sent) => {
    expect(tripBody({ ...emptyTripForm, transDistance }).transDistance).toBe(sent);
  });

  it("sends a vehicle number typed before the mode left road", () => {
    expect(tripBody({ ...emptyTripForm, transMode: "2", vehicleNo: "MH12AB1234" })).toMatchObject({
      transMode: "2",
      vehicleNo: "MH12AB1234",
      vehicleType: "R",
    });
  });
});

describe("portalReplyBody", () => {
  it.each([
    ["a number alone", " 331001234567 ", "", { ewbNo: "331001234567", ewbValidUpto: null }],
    [
      "only a valid-until time",
      "",
      "2026-11-03T23:59",
      { ewbNo: null, ewbValidUpto: new Date(2026, 10, 3, 23, 59).toISOString() },
    ],
  ])("sends %s", (_name, number, until, body) => {
    expect(portalReplyBody(number, until)).toEqual(body);
  });
});

describe("tripTitle", () => {
  it.each([
    [{ vehicleNo: "MH12AB1234", transporterName: "Swift", transporterId: "27X" }, "MH12AB1234"],
    [{ vehicleNo: "", transporterName: "Swift", transporterId: "27X" }, "Swift"],
    [{ vehicleNo: "", transporterName: "", transporterId: "27X" }, "27X"],
    [{ vehicleNo: "", transporterName: "", transporterId: "" }, "Trip"],
  ])("names %j %s", (trip, title) => {
    expect(tripTitle(trip)).toBe(title);
  });
});
