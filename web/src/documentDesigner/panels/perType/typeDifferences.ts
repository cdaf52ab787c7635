import { translate } from "../../../foundation/i18n/i18n";
import { humanizeSettingKey, type TypeDifference } from "../../store/perTypeSettings";

/** One value in the differences panel: the setting's name and its value. */
export function differenceText(item: TypeDifference, labels: Record<string, string | undefined>): string {
  const value = item.value;
  let text: string;
  if (typeof value === "boolean")
    text = (
      value ? translate("label.exception_on", "On") : translate("label.exception_off", "Off")
    ).toLowerCase();
  else if (typeof value === "object" && value !== null) {
    const { name, label } = value as { name?: unknown; label?: unknown };
    text = typeof name === "string" && name ? name : typeof label === "string" && label ? label : "…";
  } else if (typeof value === "string") text = value;
  else text = "…";
  return `${humanizeSettingKey(item.key, labels)} ${text}`;
}
