import type { ReactNode } from "react";
import { classNames } from "./Button";

export type StepperProps = {
  steps: Array<{ label: ReactNode }>;
  current: number;
  reached: number;
  onSelect?: (index: number) => void;
};

export function Stepper({ steps, current, reached, onSelect }: StepperProps) {
  return (
    <ol className="qv-steps">
      {steps.map((step, index) => {
        const state = index < current ? "done" : index === current ? "current" : "todo";
        const marker = (
          <>
            <span className="qv-step__marker">
              {state === "done" ? <i className="fas fa-check" aria-hidden="true" /> : index + 1}
            </span>
            <span className="qv-step__label">{step.label}</span>
          </>
        );
        const selectable = onSelect !== undefined && index !== current && index <= reached;
        return (
          <li
            key={index}
            className={classNames("qv-step", `qv-step-${state}`)}
            aria-current={state === "current" ? "step" : undefined}
          >
            {selectable ? (
              <button type="button" className="qv-step__button" onClick={() => onSelect(index)}>
                {marker}
              </button>
            ) : (
              marker
            )}
          </li>
        );
      })}
    </ol>
  );
}
