/** A member of the society billed by a run; `charge` is the monthly charge in cents, null when none is set. */
export type StoredHousehold = { id: number; name: string; charge: number | null };

/** An invoice a run raised: one per household and period, for the months the period covers. */
export type StoredDemandInvoice = {
  id: number;
  number: string;
  householdId: number;
  months: string[];
  /** Cents. */
  amount: number;
  /** Whether payments are allocated to it. */
  paid: boolean;
};

/** 250 flats with a monthly charge (2,500.00 to 4,000.00 by size) and 12 shops without one. */
export function seedHouseholds(): StoredHousehold[] {
  const flats = Array.from({ length: 250 }, (_, index): StoredHousehold => {
    const wing = String.fromCharCode(65 + Math.floor(index / 50));
    const flat = 101 + Math.floor((index % 50) / 5) * 100 + (index % 5);
    return { id: index + 1, name: `Flat ${wing}-${String(flat)}`, charge: 250000 + (index % 4) * 50000 };
  });
  const shops = Array.from({ length: 12 }, (_, index): StoredHousehold => ({
    id: 251 + index,
    name: `Shop ${String(index + 1)}`,
    charge: null,
  }));
  return [...flats, ...shops];
}

/** October 2026 is already billed to every flat, and seven of those invoices are paid. */
export function seedDemandInvoices(households: StoredHousehold[]): StoredDemandInvoice[] {
  return households
    .filter((household) => household.charge !== null)
    .map((household, index) => ({
      id: index + 1,
      number: `MB-2026-${String(index + 1).padStart(4, "0")}`,
      householdId: household.id,
      months: ["2026-10"],
      amount: household.charge ?? 0,
      paid: index < 7,
    }));
}
