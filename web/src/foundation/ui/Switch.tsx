import { forwardRef, type InputHTMLAttributes, type ReactNode } from "react";
import { classNames } from "./Button";
import { FieldHelp } from "./FieldHelp";
import { useControlId } from "./Input";

export type SwitchProps = Omit<InputHTMLAttributes<HTMLInputElement>, "type"> & {
  label?: ReactNode;
  tip?: string;
  inline?: boolean;
};

/** An on/off switch; with a label or tip (and not inline) it is a settings row. */
export const Switch = forwardRef<HTMLInputElement, SwitchProps>(function Switch(
  { label, tip, inline = false, id, className, ...rest },
  ref,
) {
  const controlId = useControlId(id);
  const toggle = (
    <input ref={ref} id={controlId} type="checkbox" role="switch" className="form-check-input" {...rest} />
  );
  if ((label !== undefined || tip !== undefined) && !inline) {
    return (
      <div className={classNames("qv-switch-row", className)}>
        <div className="qv-switch-row-text">
          {label !== undefined && (
            <label className="form-check-label" htmlFor={controlId}>
              {label}
            </label>
          )}
          <FieldHelp tip={tip} />
        </div>
        <div className="form-check form-switch qv-switch-row-toggle">{toggle}</div>
      </div>
    );
  }
  return (
    <div className={classNames("form-check form-switch", inline && "form-check-inline", className)}>
      {toggle}
      {label !== undefined && (
        <label className="form-check-label" htmlFor={controlId}>
          {label}
        </label>
      )}
      <FieldHelp tip={tip} />
    </div>
  );
});

export type CheckboxProps = Omit<InputHTMLAttributes<HTMLInputElement>, "type"> & {
  label?: ReactNode;
  type?: "checkbox" | "radio";
};

export const Checkbox = forwardRef<HTMLInputElement, CheckboxProps>(function Checkbox(
  { label, id, type = "checkbox", className, ...rest },
  ref,
) {
  const controlId = useControlId(id);
  return (
    <div className={classNames("form-check", className)}>
      <input ref={ref} id={controlId} type={type} className="form-check-input" {...rest} />
      {label !== undefined && (
        <label className="form-check-label" htmlFor={controlId}>
          {label}
        </label>
      )}
    </div>
  );
});
