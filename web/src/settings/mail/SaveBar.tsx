import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { HeaderActions } from "../../foundation/navigation/HeaderActions";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";

export type SaveBarProps = {
  onSave: () => void;
  saving: boolean;
  disabled?: boolean;
  saved: boolean;
  failed: boolean;
  /** What the page says once saved; "Saved successfully." unless given. */
  savedText?: ReactNode;
};

/** A mail settings page's Save button in the header, and what came of the last save. */
export function SaveBar({ onSave, saving, disabled = false, saved, failed, savedText }: SaveBarProps) {
  const { t } = useTranslation();
  return (
    <>
      <HeaderActions>
        <Button onClick={onSave} disabled={saving || disabled}>
          {saving
            ? t("label.saving", { defaultValue: "Saving…" })
            : t("label.save", { defaultValue: "Save" })}
        </Button>
      </HeaderActions>
      {saved ? (
        <Alert tone="success">
          {savedText ?? t("label.saved_successfully", { defaultValue: "Saved successfully." })}
        </Alert>
      ) : null}
      {failed ? (
        <Alert tone="error">
          {t("label.save_failed", { defaultValue: "Save failed. Please try again." })}
        </Alert>
      ) : null}
    </>
  );
}
