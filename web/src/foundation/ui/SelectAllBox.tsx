import { useEffect, useRef } from "react";
import { useTranslation } from "react-i18next";
import { classNames } from "./Button";

export type SelectAllBoxProps = {
  /** Every row is chosen: the box is checked, and a press chooses none. */
  checked: boolean;
  /** Some rows but not all are chosen: the box is half filled (for the lists that show it). */
  mixed?: boolean;
  /** Called with the new choice: true to choose every row, false for none. */
  onChange: (all: boolean) => void;
  disabled?: boolean;
  /** The box's name; "Select all" unless given. */
  label?: string;
  className?: string;
};

/** The box that chooses every row of a list at once, or none. */
export function SelectAllBox({
  checked,
  mixed = false,
  onChange,
  disabled,
  label,
  className,
}: SelectAllBoxProps) {
  const { t } = useTranslation();
  const box = useRef<HTMLInputElement>(null);
  useEffect(() => {
    if (box.current) box.current.indeterminate = mixed;
  }, [mixed]);
  return (
    <input
      ref={box}
      type="checkbox"
      className={classNames("form-check-input", className)}
      aria-label={label ?? t("label.select_all", "Select all")}
      disabled={disabled}
      checked={checked}
      onChange={() => onChange(!checked)}
    />
  );
}
