/** A readable default for a key the service sends without a text of its own: "fixed_assets" → "Fixed assets". */
export function keyLabel(key: string): string {
  const words = key
    .replace(/([a-z\d])([A-Z])/g, "$1 $2")
    .split(/[\s_.-]+/)
    .filter((word) => word !== "")
    .map((word) => word.toLowerCase());
  const text = words.join(" ");
  return text.charAt(0).toUpperCase() + text.slice(1);
}

const comparable = (key: string) => key.replace(/[\s_.-]+/g, "").toLowerCase();

/**
 * The label of a stored key among the service's options, also when the key is written in the
 * other style (bankTransfer for bank_transfer); a key no option has reads as its words.
 */
export function optionLabel(value: string, options: ReadonlyArray<{ value: string; label: string }>): string {
  const wanted = comparable(value);
  return options.find((option) => comparable(option.value) === wanted)?.label ?? keyLabel(value);
}
