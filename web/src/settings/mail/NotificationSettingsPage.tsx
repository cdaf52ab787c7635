import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { UserAccountLayout } from "../../foundation/account/UserAccountLayout";
import { FormSaveBar } from "../../foundation/forms/FormSaveBar";
import { usePressSave } from "../../foundation/forms/usePressSave";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { useUnsavedChanges } from "../../foundation/navigation/useUnsavedChanges";
import { FieldHelp } from "../../foundation/ui/FieldHelp";
import { FormSection } from "../../foundation/ui/FormSection";
import { QueryView } from "../../foundation/ui/QueryView";
import { Switch } from "../../foundation/ui/Switch";
import { notificationSettingsQuery, useSavePersonalSettings } from "../api/mail";
import { notificationsToSave, readDays, reminderEvents } from "../model/mailPreferences";
import { NumberInput } from "../../foundation/ui/NumberInput";

/** Which notifications the user gets for e-mail events and before documents expire or are due. */
export function NotificationSettingsPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.notification_settings", { defaultValue: "Notification settings" }));
  const loaded = useQuery(notificationSettingsQuery());
  const save = useSavePersonalSettings("notification");
  const [edits, setEdits] = useState<Record<string, unknown>>({});
  const changes = useUnsavedChanges();

  const values: Record<string, unknown> | null = loaded.data ? { ...loaded.data, ...edits } : null;
  const saving = usePressSave(
    async () => {
      if (values !== null) await save.mutateAsync(notificationsToSave(values));
    },
    () => {
      changes.saved();
      setEdits({});
    },
  );

  const content = (
    <QueryView query={loaded}>
      {(stored) => {
        const shown = { ...stored, ...edits };
        const set = (key: string, value: unknown) => {
          setEdits((current) => ({ ...current, [key]: value }));
          changes.changed();
        };
        return (
          <div className="row g-3">
            <div className="col-lg-4">
              <FormSection tile title={t("label.email_events", { defaultValue: "Email events" })}>
                <Switch
                  label={t("label.email_delivered", { defaultValue: "Email delivered" })}
                  tip="tooltip.email_delivered_notification"
                  checked={shown.emailDelivered === true}
                  onChange={(event) => set("emailDelivered", event.target.checked)}
                />
                <Switch
                  label={t("label.email_opened", { defaultValue: "Email opened" })}
                  tip="tooltip.email_opened_notification"
                  checked={shown.emailOpened === true}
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
                        const days = shown[`${event.notify}Days`];
                        return (
                          <tr key={event.notify}>
                            <td>
                              {label}
                              <FieldHelp tip={event.helpKey} />
                            </td>
                            <td>
                              <Switch
                                aria-label={`${t("label.notify", { defaultValue: "Notify" })} ${label}`}
                                checked={shown[event.notify] === true}
                                onChange={(change) => set(event.notify, change.target.checked)}
                              />
                            </td>
                            <td>
                              <Switch
                                aria-label={`${t("label.calendar", { defaultValue: "Calendar" })} ${label}`}
                                tip={event.calendarHelpKey}
                                inline
                                checked={shown[`${event.notify}Calendar`] === true}
                                onChange={(change) => set(`${event.notify}Calendar`, change.target.checked)}
                              />
                            </td>
                            <td style={{ width: 110 }}>
                              <NumberInput
                                bare
                                min={0}
                                className="form-control form-control-sm"
                                aria-label={`${t("label.days_before", { defaultValue: "Days before" })} ${label}`}
                                value={
                                  typeof days === "number" || typeof days === "string" ? String(days) : ""
                                }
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
        );
      }}
    </QueryView>
  );

  return (
    <UserAccountLayout>
      <FormSaveBar
        form={saving}
        placement="header"
        pendingLabel={t("label.saving", { defaultValue: "Saving…" })}
        disabled={values === null}
      />
      {content}
    </UserAccountLayout>
  );
}
