import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { UserAccountLayout } from "../../foundation/account/UserAccountLayout";
import { FormSaveBar } from "../../foundation/forms/FormSaveBar";
import { usePressSave } from "../../foundation/forms/usePressSave";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { useUnsavedChanges } from "../../foundation/navigation/useUnsavedChanges";
import { FormSection } from "../../foundation/ui/FormSection";
import { QueryView } from "../../foundation/ui/QueryView";
import { Switch } from "../../foundation/ui/Switch";
import { mailingSettingsQuery, useSavePersonalSettings } from "../api/mail";
import { mailingGroups, mailingLabel } from "../model/mailPreferences";

/** Which kinds of mail the user receives, in five groups. */
export function MailingSettingsPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.mailing_settings", { defaultValue: "Mailing settings" }));
  const loaded = useQuery(mailingSettingsQuery());
  const save = useSavePersonalSettings("mailing");
  const [edits, setEdits] = useState<Record<string, unknown>>({});
  const changes = useUnsavedChanges();

  const values: Record<string, unknown> | null = loaded.data ? { ...loaded.data, ...edits } : null;
  const saving = usePressSave(
    async () => {
      if (values !== null) await save.mutateAsync(values);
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
        return (
          <div className="row g-3">
            {mailingGroups.map((group) => (
              <div key={group.key} className="col-md-6">
                <FormSection tile title={t(group.key, { defaultValue: group.label })}>
                  {group.keys.map((key) => (
                    <Switch
                      key={key}
                      id={`ms_${key}`}
                      label={mailingLabel(key)}
                      checked={shown[key] === true}
                      onChange={(event) => {
                        setEdits((current) => ({ ...current, [key]: event.target.checked }));
                        changes.changed();
                      }}
                    />
                  ))}
                </FormSection>
              </div>
            ))}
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
