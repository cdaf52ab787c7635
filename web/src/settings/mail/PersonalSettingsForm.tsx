import type { UseQueryResult } from "@tanstack/react-query";
import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { UserAccountLayout } from "../../foundation/account/UserAccountLayout";
import { FormSaveBar } from "../../foundation/forms/FormSaveBar";
import { usePressSave } from "../../foundation/forms/usePressSave";
import { useUnsavedChanges } from "../../foundation/navigation/useUnsavedChanges";
import { QueryView } from "../../foundation/ui/QueryView";
import { useSavePersonalSettings } from "../api/mail";

type Settings = Record<string, unknown>;

export type PersonalSettingsFormProps = {
  kind: "mailing" | "notification";
  /** The read of the settings of that kind. */
  loaded: UseQueryResult<Settings>;
  /** The record the service takes, from the values shown; the values as they are unless given. */
  toSave?: (values: Settings) => Settings;
  /** The fields: the values shown, and `set` for a change the user makes. */
  children: (values: Settings, set: (key: string, value: unknown) => void) => ReactNode;
};

/** A page of the user's own mail settings: read, changed in place, saved with "Save" in the header. */
export function PersonalSettingsForm({ kind, loaded, toSave, children }: PersonalSettingsFormProps) {
  const { t } = useTranslation();
  const save = useSavePersonalSettings(kind);
  const [edits, setEdits] = useState<Settings>({});
  const changes = useUnsavedChanges();

  const values: Settings | null = loaded.data ? { ...loaded.data, ...edits } : null;
  const saving = usePressSave(
    async () => {
      if (values !== null) await save.mutateAsync(toSave ? toSave(values) : values);
    },
    () => {
      changes.saved();
      setEdits({});
    },
  );
  const set = (key: string, value: unknown) => {
    setEdits((current) => ({ ...current, [key]: value }));
    changes.changed();
  };

  return (
    <UserAccountLayout>
      <FormSaveBar
        form={saving}
        placement="header"
        pendingLabel={t("label.saving", { defaultValue: "Saving…" })}
        disabled={values === null}
      />
      <QueryView query={loaded}>{(stored) => children({ ...stored, ...edits }, set)}</QueryView>
    </UserAccountLayout>
  );
}
