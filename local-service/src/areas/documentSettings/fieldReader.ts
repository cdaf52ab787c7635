/** Reads the fields of a settings form one by one and collects an error per refused field. */
export class FieldReader {
  readonly errors: Record<string, string> = {};
  constructor(private readonly fields: Record<string, unknown>) {}

  private raw(name: string): string {
    const value = this.fields[name];
    if (value === null || value === undefined) return "";
    return typeof value === "string" ? value : typeof value === "number" ? String(value) : "";
  }

  /** A text that must not be blank. */
  required(name: string, message: string): string {
    const value = this.raw(name).trim();
    if (value === "") this.errors[name] = message;
    return value;
  }

  /** A text kept as sent ("" when absent). */
  text(name: string): string {
    return this.raw(name);
  }

  /** A text, null when blank. */
  optionalText(name: string): string | null {
    const value = this.raw(name);
    return value.trim() === "" ? null : value;
  }

  /** One of the given keys. */
  choice(name: string, choices: readonly string[], message: string): string {
    const value = this.raw(name);
    if (!choices.includes(value)) this.errors[name] = message;
    return value;
  }

  /** A number within the bounds; null when blank and `optional`. */
  number(
    name: string,
    bounds: { min: number; max?: number; whole?: boolean; optional?: boolean },
    message: string,
  ): number | null {
    const text = this.raw(name).trim();
    if (text === "") {
      if (bounds.optional !== true) this.errors[name] = message;
      return null;
    }
    const value = Number(text);
    const fits =
      Number.isFinite(value) &&
      value >= bounds.min &&
      (bounds.max === undefined || value <= bounds.max) &&
      (bounds.whole !== true || Number.isInteger(value));
    if (!fits) this.errors[name] = message;
    return fits ? value : null;
  }

  flag(name: string): boolean {
    return this.fields[name] === true;
  }
}
