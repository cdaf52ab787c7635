import { useTranslation } from "react-i18next";
import { formatMinutes } from "../model/time";

export type ChosenHoursHeaderProps = { chosen: number; total: number; minutes: number };

/** The entries card's header: how many entries are chosen of all and their time. */
export function ChosenHoursHeader({ chosen, total, minutes }: ChosenHoursHeaderProps) {
  const { t } = useTranslation();
  return (
    <div className="card-header d-flex flex-wrap align-items-center gap-2">
      <strong className="me-auto">{t("label.entries", "Entries")}</strong>
      <span className="small text-muted">
        {t("label.selected_of_total", {
          defaultValue: "{{selected}} of {{total}} selected",
          selected: chosen,
          total,
        })}
        {" · "}
        {formatMinutes(minutes)}
      </span>
    </div>
  );
}
