import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { FormSaveBar } from "../../foundation/forms/FormSaveBar";
import { usePressSave } from "../../foundation/forms/usePressSave";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { useUnsavedChanges } from "../../foundation/navigation/useUnsavedChanges";
import { QueryView } from "../../foundation/ui/QueryView";
import { Switch } from "../../foundation/ui/Switch";
import { copiesQuery, useSaveCopies } from "../api/mail";
import { copyFlagKey, copyValuesToSave, isFlagOn, type CopyKind } from "../model/mailPreferences";

const wording = {
  bcc: {
    title: ["label.bcc_preferences", "BCC preferences"],
    note: [
      "label.add_a_bcc_email_address_per_document_type",
      "Add a BCC email address per document type. Leave blank to disable BCC for that type.",
    ],
    column: ["label.bcc_address", "BCC address"],
    saved: ["label.bcc_preferences_saved", "BCC preferences saved."],
  },
  cc: {
    title: ["label.cc_preferences", "CC preferences"],
    note: [
      "label.add_a_cc_email_address_per_document_type",
      "Add a CC email address per document type. Leave blank to disable CC for that type.",
    ],
    column: ["label.cc_address", "CC address"],
    saved: ["label.cc_preferences_saved", "CC preferences saved."],
  },
} as const;

/** A BCC or CC address per document type, each with its on/off switch. */
export function EmailCopiesPage({ kind }: { kind: CopyKind }) {
  const { t } = useTranslation();
  const words = wording[kind];
  const say = ([key, text]: readonly [string, string]) => t(key, { defaultValue: text });
  usePageTitle(say(words.title));
  const loaded = useQuery(copiesQuery(kind));
  const save = useSaveCopies(kind);
  const [edits, setEdits] = useState<Record<string, unknown>>({});
  const changes = useUnsavedChanges();

  const values: Record<string, unknown> | null = loaded.data ? { ...loaded.data.values, ...edits } : null;
  const saving = usePressSave(async () => {
    if (loaded.data === undefined || values === null) return;
    await save.mutateAsync(copyValuesToSave(Object.keys(loaded.data.docTypes), values, kind));
  }, changes.saved);

  const set = (key: string, value: unknown) => {
    setEdits((current) => ({ ...current, [key]: value }));
    changes.changed();
  };

  return (
    <QueryView query={loaded}>
      {(stored) => {
        const shown = { ...stored.values, ...edits };
        const types = Object.keys(stored.docTypes);
        return (
          <>
            <FormSaveBar
              form={saving}
              placement="header"
              pendingLabel={t("label.saving", { defaultValue: "Saving…" })}
              savedText={say(words.saved)}
            />
            <p className="text-muted">{say(words.note)}</p>
            <div className="table-responsive">
              <table className="table align-middle">
                <thead>
                  <tr>
                    <th scope="col">{t("label.document_type", { defaultValue: "Document type" })}</th>
                    <th scope="col">{say(words.column)}</th>
                    <th scope="col">{t("label.enabled", { defaultValue: "Enabled" })}</th>
                  </tr>
                </thead>
                <tbody>
                  {types.map((type) => {
                    const name = stored.docTypes[type] ?? type;
                    const flag = copyFlagKey(type, kind);
                    const address = shown[type];
                    return (
                      <tr key={type}>
                        <td>{name}</td>
                        <td>
                          <input
                            type="email"
                            className="form-control form-control-sm"
                            placeholder="archive@example.com"
                            aria-label={`${say(words.column)} ${name}`}
                            value={typeof address === "string" ? address : ""}
                            onChange={(event) => set(type, event.target.value)}
                          />
                        </td>
                        <td>
                          <Switch
                            aria-label={`${t("label.enabled", { defaultValue: "Enabled" })} ${name}`}
                            checked={isFlagOn(shown[flag])}
                            onChange={(event) => set(flag, event.target.checked)}
                          />
                        </td>
                      </tr>
                    );
                  })}
                </tbody>
              </table>
            </div>
          </>
        );
      }}
    </QueryView>
  );
}

export const BccPreferencesPage = () => <EmailCopiesPage kind="bcc" />;
export const CcPreferencesPage = () => <EmailCopiesPage kind="cc" />;
