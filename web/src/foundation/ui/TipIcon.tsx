import { htmlToText } from "../safety/htmlToText";
import { classNames } from "./Button";
import { htmlTag, useTipText } from "./FieldHelp";
import { Tooltip } from "./Tooltip";

export type TipIconProps = { tip?: string | null; className?: string };

/** An info icon whose tooltip is the field help of `tip`. */
export function TipIcon({ tip, className }: TipIconProps) {
  const text = useTipText(tip);
  if (!text) return null;
  const label = htmlTag.test(text) ? htmlToText(text) : text;
  return (
    <Tooltip label={label}>
      <i
        className={classNames("fas fa-circle-info qv-tip-icon", className)}
        role="img"
        tabIndex={0}
        aria-label={label}
      />
    </Tooltip>
  );
}
