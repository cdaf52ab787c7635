import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { FieldHelp } from "../../foundation/ui/FieldHelp";
import { FormSection } from "../../foundation/ui/FormSection";
import { NumberInput } from "../../foundation/ui/NumberInput";
import { Switch } from "../../foundation/ui/Switch";
import { notificationsToSave, readDays, reminderEvents } from "../model/mailPreferences";
import { notificationSettingsQuery } from "../api/mail";
import { PersonalSettingsForm } from "./PersonalSettingsForm";

/** Which notifications the user gets for e-mail events and before documents expire or are due. */
export function NotificationSettingsPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.notification_settings", { defaultValue: "Notification settings" }));
  const loaded = useQuery(notificationSettingsQuery());
  return (
    <PersonalSettingsForm kind="notification" loaded={loaded} toSave={notificationsToSave}>
      {(values, set) => (
        <div className="row g-3">
          <div className="col-lg-4">
            <FormSection tile title={t("label.email_events", { defaultValue: "Email events" })}>
              <Switch
                label={t("label.email_delivered", { defaultValue: "Email delivered" })}
                tip="tooltip.email_delivered_notification"
                checked={values.emailDelivered === true}
                onChange={(event) => set("emailDelivered", event.target.checked)}
              />
              <Switch
                label={t("label.email_opened", { defaultValue: "Email opened" })}
                tip="tooltip.email_opened_notification"
                checked={values.emailOpened === true}
                onChange={(event) => set("emailOpened", event.target.checked)}
              />
            </FormSection>
          </div>
          <div className="col-lg-8">
            <FormSection
              tile
              title={t("label.expiry_delivery_reminders", { defaultValue: "Expiry / delivery reminders" })}
            >
              <div className="table-responsive">
                <table className="table align-middle mb-0">
                  <thead>
                    <tr>
                      <th scope="col">{t("label.event", { defaultValue: "Event" })}</th>
                      <th scope="col">{t("label.notify", { defaultValue: "Notify" })}</th>
                      <th scope="col">{t("label.calendar", { defaultValue: "Calendar" })}</th>
                      <th scope="col">
                        {t("label.days_before", { defaultValue: "Days before" })}
                        <FieldHelp tip="tooltip.days_in_advance" />
                      </th>
                    </tr>
                  </thead>
                  <tbody>
                    {reminderEvents.map((event) => {
                      const label = t(event.labelKey, { defaultValue: event.label });
                      const days = values[`${event.notify}Days`];
                      return (
                        <tr key={event.notify}>
                          <td>
                            {label}
                            <FieldHelp tip={event.helpKey} />
                          </td>
                          <td>
                            <Switch
                              aria-label={`${t("label.notify", { defaultValue: "Notify" })} ${label}`}
                              checked={values[event.notify] === true}
                              onChange={(change) => set(event.notify, change.target.checked)}
                            />
                          </td>
                          <td>
                            <Switch
                              aria-label={`${t("label.calendar", { defaultValue: "Calendar" })} ${label}`}
                              tip={event.calendarHelpKey}
                              inline
                              checked={values[`${event.notify}Calendar`] === true}
                              onChange={(change) => set(`${event.notify}Calendar`, change.target.checked)}
                            />
                          </td>
                          <td style={{ width: 110 }}>
                            <NumberInput
                              bare
                              min={0}
                              className="form-control form-control-sm"
                              aria-label={`${t("label.days_before", { defaultValue: "Days before" })} ${label}`}
                              value={typeof days === "number" || typeof days === "string" ? String(days) : ""}
                              onChange={(change) =>
                                set(
                                  `${event.notify}Days`,
                                  change.target.value === "" ? "" : readDays(change.target.value),
                                )
                              }
                            />
                          </td>
                        </tr>
                      );
                    })}
                  </tbody>
                </table>
              </div>
            </FormSection>
          </div>
        </div>
      )}
    </PersonalSettingsForm>
  );
}
