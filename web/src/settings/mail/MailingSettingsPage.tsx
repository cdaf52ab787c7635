import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { UserAccountLayout } from "../../foundation/account/UserAccountLayout";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { useUnsavedChanges } from "../../foundation/navigation/useUnsavedChanges";
import { Alert } from "../../foundation/ui/Badge";
import { FormSection } from "../../foundation/ui/FormSection";
import { Switch } from "../../foundation/ui/Switch";
import { mailingSettingsQuery, useSavePersonalSettings } from "../api/mail";
import { mailingGroups, mailingLabel } from "../model/mailPreferences";
import { SaveBar } from "./SaveBar";
import { useTimedFlag } from "./useTimedFlag";

/** Which kinds of mail the user receives, in five groups. */
export function MailingSettingsPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.mailing_settings", { defaultValue: "Mailing settings" }));
  const loaded = useQuery(mailingSettingsQuery());
  const save = useSavePersonalSettings("mailing");
  const [edits, setEdits] = useState<Record<string, unknown>>({});
  const changes = useUnsavedChanges();
  const [failed, setFailed] = useState(false);
  const [saved, flashSaved] = useTimedFlag();

  const values: Record<string, unknown> | null = loaded.data ? { ...loaded.data, ...edits } : null;

  let content;
  if (loaded.error) content = <Alert tone="error">{loaded.error.message}</Alert>;
  else if (!loaded.data || values === null)
    content = <p>{t("label.loading", { defaultValue: "Loading…" })}</p>;
  else
    content = (
      <div className="row g-3">
        {mailingGroups.map((group) => (
          <div key={group.key} className="col-md-6">
            <FormSection tile title={t(group.key, { defaultValue: group.label })}>
              {group.keys.map((key) => (
                <Switch
                  key={key}
                  id={`ms_${key}`}
                  label={mailingLabel(key)}
                  checked={values[key] === true}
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

  const submit = () => {
    if (values === null) return;
    setFailed(false);
    save.mutate(values, {
      onSuccess: () => {
        changes.saved();
        setEdits({});
        flashSaved();
      },
      onError: () => setFailed(true),
    });
  };

  return (
    <UserAccountLayout>
      <SaveBar
        onSave={submit}
        saving={save.isPending}
        disabled={values === null}
        saved={saved}
        failed={failed}
      />
      {content}
    </UserAccountLayout>
  );
}
