import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { HeaderActions } from "../../foundation/navigation/HeaderActions";
import { useUnsavedChanges } from "../../foundation/navigation/useUnsavedChanges";
import { Alert } from "../../foundation/ui/Badge";
import { useFlash } from "../../foundation/ui/ToastProvider";
import {
  companySettingsQuery,
  refreshAfterCompanyChange,
  useSaveCompanySettings,
  type CompanySettings,
  type SettingsValues,
} from "../api/companySettings";
import { toSavePayload } from "../model/companySettingsValues";
import { DangerZone } from "./DangerZone";
import { DocumentCopySection } from "./DocumentCopySection";
import { FinanceSection } from "./FinanceSection";
import { GeneralSection } from "./GeneralSection";
import { IdentifiersTile } from "./IdentifiersTile";
import { RegimeSwitchModal } from "./RegimeSwitchModal";
import { SecuritySection } from "./SecuritySection";

export type CompanySettingsSection = "general" | "finance" | "documentCopy" | "security";

export type CompanySettingsFormProps = { section: CompanySettingsSection };

const SAVED_NOTE_MS = 3000;

type EditorProps = CompanySettingsFormProps & {
  settings: CompanySettings;
  savedNote: boolean;
  onSaved: () => void;
};

function CompanySettingsEditor({ section, settings, savedNote, onSaved }: EditorProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const save = useSaveCompanySettings();
  const [values, setValues] = useState<SettingsValues>(settings.values);
  const changes = useUnsavedChanges();
  const [failure, setFailure] = useState<string | null>(null);
  const [switchingRegime, setSwitchingRegime] = useState(false);
  const queryClient = useQueryClient();
  const onChange = (field: string, value: unknown) => {
    setValues((current) => ({ ...current, [field]: value }));
    changes.changed();
  };

  const submit = async () => {
    setFailure(null);
    try {
      await save.mutateAsync(toSavePayload(values));
      changes.saved();
      flash.success("settings_update_success", "Settings saved.");
      onSaved();
    } catch (error) {
      const message =
        error instanceof Error && error.message
          ? error.message
          : t("label.save_failed", { defaultValue: "Save failed. Please try again." });
      flash.toast.error(message);
      setFailure(message);
    }
  };

  const props = { settings, values, onChange };
  return (
    <>
      <HeaderActions>
        <button type="button" className="btn btn-primary" disabled={save.isPending} onClick={submit}>
          {save.isPending
            ? t("label.saving", { defaultValue: "Saving…" })
            : t("label.save", { defaultValue: "Save" })}
        </button>
      </HeaderActions>
      {failure && <Alert tone="error">{failure}</Alert>}
      {savedNote && (
        <Alert tone="success">{t("label.saved_successfully", { defaultValue: "Saved successfully." })}</Alert>
      )}
      {section === "general" && <GeneralSection {...props} />}
      {section === "finance" && <FinanceSection {...props} onChangeRegime={() => setSwitchingRegime(true)} />}
      {section === "documentCopy" && <DocumentCopySection {...props} />}
      {section === "security" && (
        <>
          <SecuritySection {...props} />
          <div className="row g-3 mt-1">
            <div className="col-lg-6">
              <IdentifiersTile />
            </div>
            {settings.isAdminUser && (
              <div className="col-lg-6">
                <DangerZone />
              </div>
            )}
          </div>
        </>
      )}
      {switchingRegime && (
        <RegimeSwitchModal
          onClose={() => setSwitchingRegime(false)}
          onSwitched={() => {
            setSwitchingRegime(false);
            onSaved();
            void refreshAfterCompanyChange(queryClient);
          }}
        />
      )}
    </>
  );
}

/** The company's behaviour settings, one section at a time; the form starts again when the regime changes. */
export function CompanySettingsForm({ section }: CompanySettingsFormProps) {
  const { t } = useTranslation();
  const settings = useQuery(companySettingsQuery());
  const [savedNote, setSavedNote] = useState(false);
  useEffect(() => {
    if (!savedNote) return;
    const timer = window.setTimeout(() => setSavedNote(false), SAVED_NOTE_MS);
    return () => window.clearTimeout(timer);
  }, [savedNote]);

  if (settings.error) return <Alert tone="error">{settings.error.message}</Alert>;
  if (!settings.data) return <p>{t("label.loading", { defaultValue: "Loading…" })}</p>;
  return (
    <CompanySettingsEditor
      key={String(settings.data.values.taxRegime)}
      section={section}
      settings={settings.data}
      savedNote={savedNote}
      onSaved={() => setSavedNote(true)}
    />
  );
}
