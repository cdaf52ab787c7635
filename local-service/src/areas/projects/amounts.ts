import { userOf } from "../users/store.js";

const escape = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

/**
 * A typed amount read with the user's separators ("1.234,5" for a comma user is 1234.5), else
 * as a plain point decimal ("99.5", as number fields send it); null for an empty text,
 * undefined for one that is neither.
 */
export function readTypedAmount(
  value: unknown,
  separators: { decimal: string; thousand: string },
): number | null | undefined {
  if (value === null || value === undefined) return null;
  if (typeof value === "number") return Number.isFinite(value) ? value : undefined;
  if (typeof value !== "string") return undefined;
  const text = value.trim();
  if (text === "") return null;
  const decimal = escape(separators.decimal || ".");
  const thousand = separators.thousand === "" ? null : escape(separators.thousand);
  const plain = new RegExp(`^-?\\d+(?:${decimal}\\d+)?$`);
  const grouped =
    thousand === null ? null : new RegExp(`^-?\\d{1,3}(?:${thousand}\\d{3})+(?:${decimal}\\d+)?$`);
  if (!plain.test(text) && !(grouped?.test(text) ?? false)) {
    // A number field sends a point decimal whatever the user's separators are.
    return /^-?\d+(?:\.\d+)?$/.test(text) ? Number(text) : undefined;
  }
  const normal = (thousand === null ? text : text.split(separators.thousand).join("")).replace(
    separators.decimal || ".",
    ".",
  );
  const number = Number(normal);
  return Number.isFinite(number) ? number : undefined;
}

/** The separators the signed-in user types numbers with. */
export function userSeparators(username: string): { decimal: string; thousand: string } {
  const formatting = userOf(username)?.formatting ?? {};
  return { decimal: formatting.separatorDecimal ?? ".", thousand: formatting.separatorThousand ?? "," };
}
