import { useState } from "react";
import { useTranslation } from "react-i18next";
import { DateInput } from "../../../foundation/format/DateInput";
import { Button } from "../../../foundation/ui/Button";
import { Input } from "../../../foundation/ui/Input";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { useAddHoliday, useRemoveHoliday, type PublicHoliday } from "../api/leave";

export type HolidaysTableProps = { year: number; holidays: PublicHoliday[] };

/** The year's public holidays, with a last row to add one. */
export function HolidaysTable({ year, holidays }: HolidaysTableProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const add = useAddHoliday();
  const remove = useRemoveHoliday();
  const [date, setDate] = useState("");
  const [name, setName] = useState("");

  const submit = () =>
    add.mutate(
      { date, name: name.trim() === "" ? null : name },
      {
        onSuccess: () => {
          flash.success("holiday_add_success", "Public holiday added.");
          setDate("");
          setName("");
        },
        onError: (error) =>
          flash.toast.error(error.message || t("label.could_not_add_holiday", "Could not add the holiday.")),
      },
    );

  return (
    <section className="mb-4">
      <h2 className="h5">{`${t("label.public_holidays", "Public holidays")} (${year})`}</h2>
      <p className="text-muted small">
        {t(
          "label.public_holidays_help",
          "Days the whole company does not work. The default leave quantity skips them; quantities already on requests are not rewritten.",
        )}
      </p>
      <table className="table align-middle">
        <thead>
          <tr>
            <th>{t("label.date", "Date")}</th>
            <th>{t("label.name", "Name")}</th>
            <th />
          </tr>
        </thead>
        <tbody>
          {holidays.length === 0 && (
            <tr>
              <td colSpan={3} className="text-muted">
                {t("label.no_public_holidays", "No public holidays entered for this year.")}
              </td>
            </tr>
          )}
          {holidays.map((holiday) => (
            <tr key={holiday.id}>
              <td>{holiday.date}</td>
              <td>{holiday.name ?? ""}</td>
              <td className="text-end">
                <Button
                  size="sm"
                  variant="ghost"
                  className="text-danger"
                  disabled={remove.isPending}
                  onClick={() =>
                    remove.mutate(holiday.id, {
                      onSuccess: () => flash.success("holiday_delete_success", "Public holiday removed."),
                      onError: (error) =>
                        flash.toast.error(
                          error.message ||
                            t("label.could_not_remove_holiday", "Could not remove the holiday."),
                        ),
                    })
                  }
                >
                  {t("label.remove", "Remove")}
                </Button>
              </td>
            </tr>
          ))}
          <tr>
            <td>
              <DateInput
                value={date}
                onChange={setDate}
                aria-label={t("label.holiday_date", "Holiday date")}
              />
            </td>
            <td>
              <Input
                size="sm"
                value={name}
                aria-label={t("label.holiday_name", "Holiday name")}
                placeholder={t("label.holiday_name_placeholder", "e.g. New Year’s Day")}
                onChange={(event) => setName(event.target.value)}
              />
            </td>
            <td className="text-end">
              <Button size="sm" onClick={submit} disabled={date === "" || add.isPending}>
                {t("label.add", "Add")}
              </Button>
            </td>
          </tr>
        </tbody>
      </table>
    </section>
  );
}
