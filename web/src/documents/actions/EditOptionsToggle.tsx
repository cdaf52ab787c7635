import { useTranslation } from "react-i18next";
import { Button } from "../../foundation/ui/Button";

export type EditOptionsToggleProps = { open: boolean; onToggle: () => void };

/** The link under a select that opens or closes the editor of its options. */
export function EditOptionsToggle({ open, onToggle }: EditOptionsToggleProps) {
  const { t } = useTranslation();
  return (
    <Button variant="ghost" size="sm" className="px-0" onClick={onToggle} aria-expanded={open}>
      <i className={`fas ${open ? "fa-chevron-up" : "fa-pen"} me-1`} aria-hidden="true" />
      {open
        ? t("label.done_editing_options", "Done editing options")
        : t("label.edit_options", "Edit options")}
    </Button>
  );
}
