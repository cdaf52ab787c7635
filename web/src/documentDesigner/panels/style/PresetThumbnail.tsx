import { useState } from "react";
import { toServiceUrl } from "../../../foundation/safety/serviceUrl";
import type { LayoutSpecEntry } from "../../model/designFormat";
import { presetThumbnailGeometry } from "./presets";

export type PresetThumbnailProps = { spec: readonly LayoutSpecEntry[]; columns?: number; name: string };

/** The preset's preview picture, or a drawing of its arrangement when the picture cannot be shown. */
export function PresetThumbnail({ spec, columns = 24, name }: PresetThumbnailProps) {
  const [failed, setFailed] = useState(false);
  const src = toServiceUrl(`/designs/templates/previews/${encodeURIComponent(name)}.png`);
  if (src && !failed) {
    return <img className="doc-preset-thumb" src={src} alt="" height={170} onError={() => setFailed(true)} />;
  }
  const drawn = presetThumbnailGeometry(spec, columns);
  return (
    <svg
      className="doc-preset-thumb doc-preset-thumb--drawn"
      viewBox={`0 0 ${drawn.width} ${drawn.height}`}
      height={170}
      preserveAspectRatio="xMidYMid meet"
      role="img"
      aria-label={name}
    >
      {drawn.rects.map((rect, index) => (
        <g key={`${rect.blockId}-${index}`}>
          <rect
            x={rect.x}
            y={rect.y}
            width={rect.width}
            height={rect.height}
            rx={0.3}
            ry={0.3}
            fill={rect.fill}
            stroke={rect.stroke}
            strokeWidth={0.12}
          />
          <text
            x={rect.x + rect.width / 2}
            y={rect.y + rect.height / 2}
            textAnchor="middle"
            dominantBaseline="central"
            fill="#5b6572"
            fontSize={rect.fontSize}
          >
            {rect.caption}
          </text>
        </g>
      ))}
    </svg>
  );
}
