import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { Textarea } from "../../../foundation/ui/Input";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { NativeSelect } from "../../../foundation/ui/NativeSelect";
import { legalTextsQuery, useSaveLegalTexts, type LegalText } from "../api/taxCodes";
import { RowsPanel } from "./RowsPanel";

export type LegalTextsPanelProps = { codeId: string };

/** The sentences printed on documents that use the code, one per language. */
export function LegalTextsPanel({ codeId }: LegalTextsPanelProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const texts = useQuery(legalTextsQuery(codeId));
  const save = useSaveLegalTexts(codeId);
  const languages = texts.data?.languages ?? [];
  return (
    <RowsPanel<LegalText>
      texts={{
        title: t("label.legal_texts", "Legal texts"),
        loading: t("label.loading_legal_texts", "Loading legal texts…"),
        empty: t("label.no_legal_texts_yet", "No legal texts yet."),
        add: t("label.add_legal_text", "+ Add legal text"),
        save: t("label.save_legal_texts", "Save legal texts"),
      }}
      headers={[
        t("label.default", "Default"),
        t("label.language", "Language"),
        t("label.legal_text", "Legal text"),
      ]}
      stored={texts.data?.legalTexts}
      error={texts.error}
      newRow={() => ({ id: "", isDefault: false, languageCode: "", legalText: "" })}
      saving={save.isPending}
      onSave={(rows) =>
        save.mutateAsync(rows).then(
          () => {
            flash.success("tax_code_legal_texts_saved", "Legal texts saved.");
            return true;
          },
          () => {
            flash.toast.error(t("label.could_not_save_legal_texts", "Could not save the legal texts."));
            return false;
          },
        )
      }
      renderCells={(row, change) => (
        <>
          <td>
            <input
              type="checkbox"
              className="form-check-input"
              aria-label={t("label.default", "Default")}
              checked={row.isDefault}
              onChange={(event) => change({ ...row, isDefault: event.target.checked })}
            />
          </td>
          <td>
            <NativeSelect
              aria-label={t("label.language", "Language")}
              value={row.languageCode}
              onChange={(languageCode) => change({ ...row, languageCode })}
              options={languages}
            />
          </td>
          <td>
            <Textarea
              rows={2}
              aria-label={t("label.legal_text", "Legal text")}
              value={row.legalText}
              onChange={(event) => change({ ...row, legalText: event.target.value })}
            />
          </td>
        </>
      )}
    />
  );
}
