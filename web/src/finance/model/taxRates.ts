/** A part of a tax code's rate as the rates panel reads it. */
export type RateComponent = {
  id: number;
  rate: number;
  era: string;
};

/** True when every part charges nothing: the edited rate where one is typed, else the stored one. */
export function chargesNoTax(
  components: readonly RateComponent[],
  edited: Readonly<Record<number, string>>,
): boolean {
  return components.every((component) => {
    const typed = edited[component.id];
    const rate = typed === undefined || typed.trim() === "" ? component.rate : Number(typed);
    return rate === 0;
  });
}

/** The rates the save sends: every part's edited rate, the stored one where the field is not a number. */
export function ratesToSave(
  components: readonly RateComponent[],
  edited: Readonly<Record<number, string>>,
): Array<{ id: number; rate: number }> {
  return components.map((component) => {
    const typed = Number(edited[component.id]);
    const blank = (edited[component.id] ?? "").trim() === "";
    return { id: component.id, rate: blank || !Number.isFinite(typed) ? component.rate : typed };
  });
}
