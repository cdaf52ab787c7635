/**
 * The name of a language written in that language (de_DE gives "Deutsch (Deutschland)"). A given
 * label that is not a "label." key wins; a code the platform cannot name is its own label.
 */
export function getLanguageLabel(code: string, label?: string): string {
  if (label !== undefined && label !== "" && !label.startsWith("label.")) return label;
  const tag = code.replace("_", "-");
  try {
    const name = new Intl.DisplayNames([tag], { type: "language", fallback: "none" }).of(tag);
    return name ?? code;
  } catch {
    return code;
  }
}
