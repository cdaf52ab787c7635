import { useTranslation } from "react-i18next";
import { Badge, type Tone } from "../../foundation/ui/Badge";

const tones: Record<string, Tone> = { posted: "success", draft: "warning", reversed: "neutral" };

export type StatusBadgeProps = { status: string; suffix?: string };

/** A journal entry's status: posted, draft or reversed. */
export function StatusBadge({ status, suffix = "" }: StatusBadgeProps) {
  const { t } = useTranslation();
  const labels: Record<string, string> = {
    posted: t("label.posted", "Posted"),
    draft: t("label.draft", "Draft"),
    reversed: t("label.reversed", "Reversed"),
  };
  return (
    <Badge tone={tones[status] ?? "neutral"}>
      {labels[status] ?? status}
      {suffix}
    </Badge>
  );
}
