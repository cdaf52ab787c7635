/** Seeded reference data of the demo company, by the kind names the sync reports. */
export type ReferenceRow = { id: number; [field: string]: unknown };

export function referenceSeed(): Record<string, ReferenceRow[]> {
  return {
    taxCodes: [
      { id: 1, code: "VAT21", name: "VAT 21%", rate: "21.00" },
      { id: 2, code: "VAT9", name: "VAT 9%", rate: "9.00" },
      { id: 3, code: "VAT0", name: "VAT 0%", rate: "0.00" },
    ],
    units: [
      { id: 1, code: "pcs", name: "Pieces" },
      { id: 2, code: "h", name: "Hours" },
    ],
    ledgerAccounts: [
      { id: 1, number: "8000", name: "Revenue" },
      { id: 2, number: "7000", name: "Cost of sales" },
    ],
    paymentTerms: [
      { id: 1, name: "14 days", days: 14 },
      { id: 2, name: "30 days", days: 30 },
    ],
    deliveryTerms: [{ id: 1, name: "Ex works" }],
    documentTerms: [{ id: 1, name: "General terms" }],
  };
}
