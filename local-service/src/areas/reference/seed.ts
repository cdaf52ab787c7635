/** Seeded reference data of the demo company, by the kind names the sync reports. */
export type ReferenceRow = { id: number; [field: string]: unknown };

export function referenceSeed(): Record<string, ReferenceRow[]> {
  return {
    units: [
      { id: 1, code: "pcs", name: "Pieces" },
      { id: 2, code: "h", name: "Hours" },
    ],
    paymentTerms: [
      { id: 1, name: "14 days", days: 14 },
      { id: 2, name: "30 days", days: 30 },
    ],
    deliveryTerms: [{ id: 1, name: "Ex works" }],
    documentTerms: [{ id: 1, name: "General terms" }],
  };
}
