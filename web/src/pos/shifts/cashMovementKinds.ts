export type CashMovementKind = "in" | "out" | "expense";

export const cashMovementKinds: ReadonlyArray<{ kind: CashMovementKind; label: string; hint: string }> = [
  {
    kind: "in",
    label: "Cash in",
    hint: "Into the drawer from the bank or the safe — change, a float top-up.",
  },
  { kind: "out", label: "Cash out", hint: "Out of the drawer to the bank or the safe." },
  {
    kind: "expense",
    label: "Paid out",
    hint: "Out of the drawer to pay for something the business needs — milk, a courier.",
  },
];

export function cashMovementLabel(kind: CashMovementKind): string {
  return cashMovementKinds.find((entry) => entry.kind === kind)?.label ?? kind;
}

/** A movement out of the drawer counts against the cash. */
export function isCashOut(kind: CashMovementKind): boolean {
  return kind !== "in";
}
