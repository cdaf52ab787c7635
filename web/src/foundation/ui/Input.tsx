import {
  forwardRef,
  useId,
  useState,
  type InputHTMLAttributes,
  type ReactNode,
  type TextareaHTMLAttributes,
} from "react";
import { useTranslation } from "react-i18next";
import { classNames } from "./Button";
import { NumberInput, type NumberInputProps } from "./NumberInput";

export type InputProps = Omit<InputHTMLAttributes<HTMLInputElement>, "size" | "prefix"> & {
  size?: "sm" | "md";
  isInvalid?: boolean;
  prefix?: ReactNode;
  suffix?: ReactNode;
};

/** A text field; with a prefix or suffix it sits in an input group. */
export const Input = forwardRef<HTMLInputElement, InputProps>(function Input(
  { size = "md", isInvalid = false, prefix, suffix, className, ...rest },
  ref,
) {
  const field = (
    <input
      ref={ref}
      className={classNames(
        "form-control",
        size === "sm" && "form-control-sm",
        isInvalid && "is-invalid",
        className,
      )}
      {...rest}
    />
  );
  if (prefix === undefined && suffix === undefined) return field;
  return (
    <div
      className={classNames("input-group", size === "sm" && "input-group-sm", isInvalid && "has-validation")}
    >
      {prefix !== undefined && <span className="input-group-text">{prefix}</span>}
      {field}
      {suffix !== undefined && <span className="input-group-text">{suffix}</span>}
    </div>
  );
});

export type AmountInputProps = Omit<NumberInputProps, "min" | "max"> & {
  align?: "start" | "end";
  min?: number | string;
  max?: number | string;
  step?: number | string;
};

const limit = (value: number | string | undefined): number | undefined => {
  if (value === undefined || value === "") return undefined;
  const number = Number(value);
  return Number.isFinite(number) ? number : undefined;
};

/**
 * A field for amounts, prices, quantities and percentages: a `NumberInput` in the user's number
 * format, with right-aligned tabular digits.
 */
export const AmountInput = forwardRef<HTMLInputElement, AmountInputProps>(function AmountInput(
  { align = "end", className, min, max, step: _step, ...rest },
  ref,
) {
  return (
    <NumberInput
      ref={ref}
      min={limit(min)}
      max={limit(max)}
      className={classNames("qv-amount", align === "start" && "text-start", className)}
      {...rest}
    />
  );
});

export type TextareaProps = TextareaHTMLAttributes<HTMLTextAreaElement> & { isInvalid?: boolean };

export const Textarea = forwardRef<HTMLTextAreaElement, TextareaProps>(function Textarea(
  { isInvalid = false, className, ...rest },
  ref,
) {
  return (
    <textarea
      ref={ref}
      className={classNames("form-control", isInvalid && "is-invalid", className)}
      {...rest}
    />
  );
});

export type InputGroupProps = { id?: string; className?: string; children: ReactNode };

export function InputGroup({ id, className, children }: InputGroupProps) {
  return (
    <div id={id} className={classNames("input-group", className)}>
      {children}
    </div>
  );
}

export type PasswordInputProps = Omit<InputProps, "type" | "prefix" | "suffix"> & {
  visible?: boolean;
  onVisibleChange?: (visible: boolean) => void;
  hideToggle?: boolean;
};

/** A password field with an eye toggle that shows or hides the text. */
export const PasswordInput = forwardRef<HTMLInputElement, PasswordInputProps>(function PasswordInput(
  { visible, onVisibleChange, hideToggle = false, className, ...rest },
  ref,
) {
  const { t } = useTranslation();
  const [ownVisible, setOwnVisible] = useState(false);
  const shown = visible ?? ownVisible;
  const toggle = () => {
    const next = !shown;
    if (visible === undefined) setOwnVisible(next);
    onVisibleChange?.(next);
  };
  const label = shown
    ? t("label.hide_password", { defaultValue: "Hide password" })
    : t("label.show_password", { defaultValue: "Show password" });
  return (
    <div className={classNames("password-input", !hideToggle && "password-input--toggle")}>
      <Input ref={ref} type={shown ? "text" : "password"} className={className} {...rest} />
      {!hideToggle && (
        <button
          type="button"
          className="password-input__toggle"
          aria-label={label}
          title={label}
          aria-pressed={shown}
          onClick={toggle}
        >
          <i className={classNames("fa-regular", shown ? "fa-eye-slash" : "fa-eye")} aria-hidden="true" />
        </button>
      )}
    </div>
  );
});

/** An id for a control: the given one, else a stable generated one. */
export function useControlId(given?: string): string {
  const generated = useId();
  return given ?? `qv-${generated.replace(/[^a-zA-Z0-9_-]/g, "")}`;
}
