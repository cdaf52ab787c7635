/** What the colour picker can show of a typed colour: "#" and six hex digits, else black. */
export function pickerColor(value: string): string {
  return /^#[0-9a-f]{6}$/i.test(value.trim()) ? value.trim() : "#000000";
}
